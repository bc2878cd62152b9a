/*
 * Runs a bought elevator: the meshes show without a label, the walls follow the player level and
 * the doors follow the player. Initialize subscribes to level changes and the one-second tick, and
 * Dispose drops both.
 */
#include "game/places/elevator/ElevatorPurchasedState.h"

#include "engine/Node.h"
#include "game/flow/GameManager.h"
#include "game/flow/Timer.h"
#include "game/places/elevator/ElevatorController.h"

namespace Game::Level::Elevator::ElevatorState {

void ElevatorPurchasedState::Initialize() {
  SetLabelShown(false);
  SetMeshesShown(true);
  // Drawn once from the stored level, because the event only brings later changes.
  ShowOutsideWalls(StoredLvl());
  _gameManager->AddItem(&_elevator->ShowHudItem());
  _gameManager->LEVEL_CHANGED += Delegate<int>::Of<&ElevatorPurchasedState::OnLvlChanged>(this);
  _timer->ONE_SECOND_TICK().Add(Delegate<>::Of<&ElevatorPurchasedState::OnOneSecondTick>(this));
}

void ElevatorPurchasedState::OnLvlChanged(int lvl) {
  ShowOutsideWalls(lvl);
}

void ElevatorPurchasedState::OnOneSecondTick() {
  const engine::Node* player = _gameManager->PlayerNode();
  // Without a player node the doors close. Repeating the same call each second is harmless, as the
  // leaves go to fixed places.
  const bool near =
      player != nullptr &&
      GameManager::IsWithin(player->position(), _elevator->View().node().position(), _openDoorDistance);
  if (near) {
    _elevator->View().OpenDoor();
  } else {
    _elevator->View().CloseDoor();
  }
}

// The gym-list spot stays registered until the gym ends.
void ElevatorPurchasedState::Dispose() {
  _gameManager->LEVEL_CHANGED -= Delegate<int>::Of<&ElevatorPurchasedState::OnLvlChanged>(this);
  _timer->ONE_SECOND_TICK().Remove(Delegate<>::Of<&ElevatorPurchasedState::OnOneSecondTick>(this));
}

}  // namespace Game::Level::Elevator::ElevatorState
