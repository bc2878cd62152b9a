/*
 * Hides the label, the meshes and the walls once, and listens to nothing that could bring them
 * back.
 */
#include "game/places/elevator/states/ElevatorNoHotelSceneState.h"

#include "game/places/elevator/ElevatorController.h"

namespace Game::Level::Elevator::ElevatorState {

void ElevatorNoHotelSceneState::Initialize() {
  ShowLabel(false);
  ShowMeshes(false);
  _elevator->View().HideWallsPurchasedState();
  _elevator->View().HideWallsHiddenState();
}

}  // namespace Game::Level::Elevator::ElevatorState
