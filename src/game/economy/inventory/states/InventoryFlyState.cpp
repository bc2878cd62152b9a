/*
 * Moves an item along a straight line, one step per timer tick. Initialize records the start,
 * shows the ribbon and subscribes OnTick, which ends the flight by distance to the target, not by
 * time.
 */
#include "game/economy/inventory/states/InventoryFlyState.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "game/economy/inventory/InventoryController.h"
#include "game/economy/inventory/InventoryView.h"
#include "game/flow/Timer.h"

namespace Game::Level::Inventory::States {

const InjectionTable& InventoryFlyState::InjectionPoints() const {
  static const InjectionTable table = Inject::Points<InventoryFlyState>(
      InventoryState::InjectionPoints(), Inject::Private<&InventoryFlyState::_timer>());
  return table;
}

void InventoryFlyState::Initialize() {
  _startPosition = _inventory->node().position();
  _inventory->View()->ShowTrail();
  Listen<&InventoryFlyState::OnTick>(_timer->TICK());
}

void InventoryFlyState::OnTick() {
  // A time of zero or less counts as finished, which avoids dividing by zero and lands the item on
  // the first tick.
  const float t = _flyTime > 0.0f ? std::clamp(_timeElapsed / _flyTime, 0.0f, 1.0f) : 1.0f;
  engine::Node& node = _inventory->node();
  node.SetPosition(_startPosition + (_endPosition - _startPosition) * t);
  _timeElapsed += engine::Time::deltaTime();
  // On a 2-unit path the flight ends once t reaches 0.975, as 0.05 units then remain.
  if (glm::distance(node.position(), _endPosition) > _arrivalDistance) return;
  node.SetPosition(_endPosition);
  _inventory->View()->HideTrail();
  _inventory->FireRemoveInventory();
}

}  // namespace Game::Level::Inventory::States
