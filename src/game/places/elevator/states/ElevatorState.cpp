/*
 * Gives the elevator's states their link to the controller and a shared way to draw the outside
 * walls.
 */
#include "game/places/elevator/states/ElevatorState.h"

#include "game/framework/Inject.h"
#include "game/places/elevator/ElevatorController.h"
#include "game/places/items/ConstructionItemView.h"

namespace Game::Level::Elevator::ElevatorState {

// Built on the first call and then shared, the table adds the elevator to the injection points of
// PlaceState.
const InjectionTable& ElevatorState::InjectionPoints() const {
  static const InjectionTable table = Inject::Points<ElevatorState>(
      PlaceState::InjectionPoints(), Inject::Protected<&ElevatorState::_elevator>());
  return table;
}

// Valid once injection has filled the pointer.
ElevatorController& ElevatorState::Place() const {
  return *_elevator;
}

void ElevatorState::ShowOutsideWalls(int lvl) const {
  // An elevator without outside walls is skipped.
  if (ConstructionItemView* walls = _elevator->View().OutsideWalls()) walls->MeshesVisibilityLvl(lvl);
}

}  // namespace Game::Level::Elevator::ElevatorState
