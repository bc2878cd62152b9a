/*
 * Walks a customer to the floor spot of a cabin that is marked taken as soon as the state starts,
 * then hands over to the in-cabin state on arrival. During the walk a tick handler measures the
 * distance left, opens the door once and unsubscribes itself.
 */
#include "game/characters/customer/states/UnitWalkToToiletState.h"

#include <stdexcept>

#include "engine/scene/Node.h"
#include "game/characters/customer/UnitController.h"
#include "game/characters/customer/states/UnitInToiletCabineState.h"
#include "game/characters/unit/UnitView.h"
#include "game/flow/Timer.h"
#include "game/places/items/ItemAimView.h"
#include "game/places/items/ItemToiletController.h"
#include "game/places/toilets/ToiletController.h"

namespace Game::Level::Unit::UnitState {
namespace {

// The cabin's customer spot on the floor.
glm::vec3 FloorSpotOf(const ItemToiletController* cabine) {
  // Runs while the base class is being constructed, so a cabin without a view throws before
  // anything is reserved.
  if (cabine == nullptr || cabine->View == nullptr)
    throw std::invalid_argument("UnitWalkToToiletState: the cabin has no cabin view");
  const glm::vec3 spot = cabine->View->CustomerPosition();
  // The height is dropped: a spot at (3, 0.4, 7) gives the walk target (3, 0, 7).
  return {spot.x, 0.0f, spot.z};
}

}  // namespace

UnitWalkToToiletState::UnitWalkToToiletState(ToiletController* toilet, ItemToiletController* cabine)
    : UnitWalkState(FloorSpotOf(cabine), nullptr), _toilet(toilet), _cabine(cabine) {}

void UnitWalkToToiletState::Initialize() {
  UnitWalkState::Initialize();
  _toilet->SetCabineFree(*_cabine, false);
  Listen<&UnitWalkToToiletState::OnDoorTick>(_timer->TICK());
}

void UnitWalkToToiletState::OnDoorTick() {
  // At 2.5 units away the door waits for a later tick; at 2.0 it opens.
  if (glm::distance(View().node().position(), _endPosition) > _openDoorDistance) return;
  _cabine->View->OpenDoor();
  Unlisten<&UnitWalkToToiletState::OnDoorTick>(_timer->TICK());
}

void UnitWalkToToiletState::OnReachDistance() {
  _unit->SwitchToState(std::make_unique<UnitInToiletCabineState>(_cabine));
}

}  // namespace Game::Level::Unit::UnitState
