#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "game/framework/IDisposable.h"

namespace engine {
class Node;
}

namespace Game {

class AreaController;
class CameraController;
class GameManager;

// Keeps the camera rig framing the part of the gym that is bought: while the rig follows the player it
// leans toward the middle of the bought areas' floors, worked out anew whenever an area is bought.
class CameraFraming : public IDisposable {
 public:
  CameraFraming(GameManager& gameManager, CameraController& rig, const engine::Node& player);
  void Dispose() override;

  // The middle, on the ground, of the box around the floors of the bought areas; none when no area is.
  static std::optional<glm::vec3> BoughtMiddle(const std::vector<AreaController*>& areas);

 private:
  void OnAreaPurchased(AreaController* area);
  void Refresh();

  GameManager& _gameManager;
  CameraController& _rig;
  const engine::Node& _player;
};

}  // namespace Game
