/*
 * Keeps the elevator closed and locked while the player's level is too low, and listens for level
 * changes until it can go on sale. The locked flag is set before SetChanged so that the label
 * redraws with the level needed instead of a price.
 */
#include "game/places/elevator/states/ElevatorWaitForLevelState.h"

#include <memory>

#include "game/flow/GameManager.h"
#include "game/places/elevator/ElevatorController.h"
#include "game/places/elevator/states/ElevatorReadyToPurchaseState.h"
#include "game/places/entity/EntityHudView.h"

namespace Game::Level::Elevator::ElevatorState {

void ElevatorWaitForLevelState::Initialize() {
  ElevatorModel& model = _elevator->Model();
  model.SetIsLocked(true);
  model.SetChanged();
  ShowLabel(true);
  _elevator->View().HudView()->Locked();
  ShowMeshes(true);
  _elevator->View().CloseDoor();
  ShowOutsideWalls(StoredLvl());
  OfferLockedSpot(_elevator->BuyUpdateItem());
  Listen<&ElevatorWaitForLevelState::OnLvlChanged>(_gameManager->LEVEL_CHANGED);
}

void ElevatorWaitForLevelState::OnLvlChanged(int lvl) {
  // The walls are updated first because the switch below leaves this state.
  ShowOutsideWalls(lvl);
  if (ElevatorController::IsPurchasable(lvl, _elevator->Model().TargetPurchaseValue))
    _elevator->SwitchToState(std::make_unique<ElevatorReadyToPurchaseState>());
}

}  // namespace Game::Level::Elevator::ElevatorState
