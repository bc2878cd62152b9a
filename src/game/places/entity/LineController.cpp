/*
 * Keeps a customer queue as a fixed list of places, each paired with its customer or null. The
 * index in the list is the position in the queue, so finding a free place, reading the front and
 * moving up all rely on the route's point order.
 */
#include "game/places/entity/LineController.h"

#include <memory>
#include <stdexcept>

#include "engine/scene/Node.h"
#include "game/characters/customer/UnitController.h"
#include "game/characters/customer/states/UnitWalkState.h"
#include "game/places/entity/RouteView.h"

namespace Game {

LineController::LineController(const RouteView& line) {
  for (engine::Node* point : line.Points()) _placeUnitMap.emplace_back(point, nullptr);
}

engine::Node* LineController::GetAvailablePlace() const {
  for (const auto& [place, unit] : _placeUnitMap)
    if (unit == nullptr) return place;
  return nullptr;
}

UnitController* LineController::GetFirstCustomer() const {
  return _placeUnitMap.empty() ? nullptr : _placeUnitMap.front().second;
}

void LineController::RearrangeCustomersLine() {
  // Runs one step past the last index so that the last place is emptied. With customers A, B, C
  // the entries become B, C, null, and only B and C are sent walking.
  for (size_t i = 1; i <= _placeUnitMap.size(); ++i) {
    UnitController* next = i < _placeUnitMap.size() ? _placeUnitMap[i].second : nullptr;
    engine::Node* place = _placeUnitMap[i - 1].first;
    _placeUnitMap[i - 1].second = next;
    if (next != nullptr)
      next->SwitchToState(std::make_unique<Level::Unit::UnitState::UnitWalkState>(place->position(), place));
  }
}

void LineController::SetCustomer(engine::Node* place, UnitController* customer) {
  for (auto& entry : _placeUnitMap) {
    if (entry.first == place) {
      entry.second = customer;
      return;
    }
  }
  throw std::logic_error("LineController: " + place->Path() + " is not a place of this queue");
}

}  // namespace Game
