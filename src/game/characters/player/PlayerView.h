#pragma once

#include <optional>
#include <string>
#include <typeindex>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "game/characters/unit/UnitView.h"

namespace Game {

// The player character in the scene: a character view with the point where the carried stack starts
// and the point flying cash aims at.
class PlayerView : public Level::Unit::UnitView {
 public:
  // Vertical spacing of carried items.
  static constexpr float InventoryHeight = 0.1f;

  glm::vec3 InventoryPosition() const;
  glm::quat InventoryRotation() const;
  glm::vec3 AimPosition() const;

  // The name of the current player state's class, for a reader of the scene (empty for none).
  const std::string& CurrentState() const { return _currentState; }
  void SetCurrentState(std::optional<std::type_index> type);

  static void Register();

 private:
  engine::Node* _inventoryHolder = nullptr;
  engine::Node* _aimTransform = nullptr;
  std::string _currentState;
};

}  // namespace Game
