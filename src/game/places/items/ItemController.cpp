/*
 * Implements the distance test of an item and the raising of its events, each passing the item
 * itself so one handler can serve several items.
 */
#include "game/places/items/ItemController.h"

#include <stdexcept>

#include "engine/scene/Node.h"

namespace Game {

ItemController::ItemController(engine::Node* node, float radius, ItemType type)
    : _node(node), _radius(radius), _type(type) {
  // Checked up front because IsUnder and node() dereference the pointer without a test.
  if (_node == nullptr) throw std::invalid_argument("ItemController: an item needs a scene node");
}

bool ItemController::IsUnder(const glm::vec3& point) const {
  return glm::distance(_node->position(), point) < _radius;
}

void ItemController::FireItemFinished() {
  ITEM_FINISHED.Invoke(this);
}

void ItemController::FirePlayerOnItem() {
  PLAYER_ON_ITEM.Invoke(this);
}

void ItemController::FireUnitLeftToiletCabine() {
  UNIT_LEFT_TOILET_CABINE.Invoke(this);
}

}  // namespace Game
