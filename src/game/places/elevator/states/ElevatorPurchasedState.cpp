/*
 * Runs a bought elevator: the gym-list spot is registered, the walls follow the player's level,
 * and the doors follow the player's distance.
 */
#include "game/places/elevator/states/ElevatorPurchasedState.h"

#include "engine/scene/Node.h"
#include "game/flow/GameManager.h"
#include "game/flow/Timer.h"
#include "game/places/elevator/ElevatorController.h"

namespace Game::Level::Elevator::ElevatorState {

void ElevatorPurchasedState::Initialize() {
  ShowLabel(false);
  ShowMeshes(true);
  ShowOutsideWalls(StoredLvl());
  // Not undone by this state; the controller's Dispose removes the spot.
  _gameManager->AddItem(&_elevator->ShowHudItem());
  Listen<&ElevatorPurchasedState::OnLvlChanged>(_gameManager->LEVEL_CHANGED);
  Listen<&ElevatorPurchasedState::OnOneSecondTick>(_timer->ONE_SECOND_TICK());
}

void ElevatorPurchasedState::OnLvlChanged(int lvl) {
  ShowOutsideWalls(lvl);
}

// Checked once a second, so the doors may react up to about a second late. With no player node
// they close.
void ElevatorPurchasedState::OnOneSecondTick() {
  const engine::Node* player = _gameManager->PlayerNode();
  const bool near =
      player != nullptr &&
      GameManager::IsWithin(player->position(), _elevator->View().node().position(), _openDoorDistance);
  if (near) {
    _elevator->View().OpenDoor();
  } else {
    _elevator->View().CloseDoor();
  }
}

}  // namespace Game::Level::Elevator::ElevatorState
