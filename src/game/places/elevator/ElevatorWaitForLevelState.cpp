/*
 * Holds the elevator locked while the player's level is too low. Its spot takes no cash: stepping
 * on it raises a notice with the needed level and pauses the player. Level changes redraw the
 * walls and, once the target is met, switch to ElevatorReadyToPurchaseState, which clears the lock
 * set here.
 */
#include "game/places/elevator/ElevatorWaitForLevelState.h"

#include <memory>

#include "game/flow/GameManager.h"
#include "game/places/elevator/ElevatorController.h"
#include "game/places/elevator/ElevatorReadyToPurchaseState.h"
#include "game/places/entity/EntityHudView.h"
#include "game/places/entity/PlayerPause.h"
#include "game/places/items/ItemController.h"

namespace Game::Level::Elevator::ElevatorState {

void ElevatorWaitForLevelState::Initialize() {
  ElevatorModel& model = _elevator->Model();
  model.SetIsLocked(true);
  model.SetChanged();
  SetLabelShown(true);
  _elevator->View().HudView()->Locked();
  SetMeshesShown(true);
  _elevator->View().CloseDoor();
  ShowOutsideWalls(StoredLvl());
  _gameManager->AddItem(&_elevator->BuyUpdateItem());
  Listen<&ElevatorWaitForLevelState::OnPlayerOnItem>(_elevator->BuyUpdateItem().PLAYER_ON_ITEM);
  Listen<&ElevatorWaitForLevelState::OnLvlChanged>(_gameManager->LEVEL_CHANGED);
}

void ElevatorWaitForLevelState::OnLvlChanged(int lvl) {
  ShowOutsideWalls(lvl);
  // With a target of 10, level 9 just redraws the walls and level 10 switches. The switch comes
  // last because it can destroy this state.
  if (ElevatorController::IsPurchasable(lvl, _elevator->Model().TargetPurchaseValue))
    _elevator->SwitchToState(std::make_unique<ElevatorReadyToPurchaseState>());
}

void ElevatorWaitForLevelState::OnPlayerOnItem(ItemController* item) {
  _gameManager->FireNotificationNeedLvl(item->node().position(), _elevator->Model().TargetPurchaseValue);
  PlayerPause::Pause(*_gameManager);
  _gameManager->AddItem(item);
}

void ElevatorWaitForLevelState::Dispose() {
  ElevatorState::Dispose();
  // Unregisters the shared buy spot on leaving; the purchase state registers it for itself.
  _gameManager->RemoveItem(&_elevator->BuyUpdateItem());
}

}  // namespace Game::Level::Elevator::ElevatorState
