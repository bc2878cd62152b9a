/*
 * Reads the stack and aim points from two scene nodes on each call, so the results follow those
 * nodes as they move, and stores the current state's name as text.
 */
#include "game/characters/player/PlayerView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "game/framework/TypeName.h"

namespace Game {

// The getters use their nodes unchecked, so both fields must be bound before a position is asked
// for.
glm::vec3 PlayerView::InventoryPosition() const {
  return _inventoryHolder->position();
}

glm::quat PlayerView::InventoryRotation() const {
  return _inventoryHolder->rotation();
}

glm::vec3 PlayerView::AimPosition() const {
  return _aimTransform->position();
}

void PlayerView::SetCurrentState(std::optional<std::type_index> type) {
  _currentState = type ? TypeName::Dotted(*type) : std::string();
}

void PlayerView::Register() {
  engine::ComponentRegistry::Instance()
      .Register<PlayerView>("PlayerView")
      .Base<UnitView>()
      .Field("_inventoryHolder", &PlayerView::_inventoryHolder)
      .Field("_aimTransform", &PlayerView::_aimTransform);
}

}  // namespace Game
