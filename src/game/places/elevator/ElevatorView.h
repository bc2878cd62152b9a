#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Node.h"
#include "game/flow/ElevatorConfig.h"
#include "game/places/entity/PlaceWithWallsView.h"

namespace Game {

class ItemView;

// The elevator in the scene: its purchase spot, the gym-list spot and two door leaves that slide apart
// sideways from where the scene put them.
class ElevatorView : public PlaceWithWallsView {
 public:
  static constexpr float _doorOpenXposition = 0.85f;

  const ElevatorConfig& Config() const { return _config; }
  ItemView* ShowHudItemView() const { return _showHudItemView; }
  bool IsDoorOpen() const;

  void CloseDoor();
  void OpenDoor();

  void Awake() override;

  static void Register();

 private:
  void PlaceLeaves(float leftX, float rightX);

  ElevatorConfig _config;
  ItemView* _showHudItemView = nullptr;
  engine::Node* _leftDoor = nullptr;
  engine::Node* _rightDoor = nullptr;
  glm::vec3 _leftDoorClosePosition{0.0f};
  glm::vec3 _rightDoorClosePosition{0.0f};
};

}  // namespace Game
