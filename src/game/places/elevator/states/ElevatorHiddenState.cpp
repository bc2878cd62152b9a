/*
 * Keeps the elevator invisible until the purchase of its own area is announced, then goes to the
 * purchase state or the waiting state, depending on the player's level.
 */
#include "game/places/elevator/states/ElevatorHiddenState.h"

#include <memory>

#include "game/flow/GameManager.h"
#include "game/flow/Log.h"
#include "game/places/areas/AreaController.h"
#include "game/places/elevator/ElevatorController.h"
#include "game/places/elevator/states/ElevatorReadyToPurchaseState.h"
#include "game/places/elevator/states/ElevatorWaitForLevelState.h"

namespace Game::Level::Elevator::ElevatorState {

void ElevatorHiddenState::Initialize() {
  // Looked up once on entry. If no area is found, the handler ignores all purchases and the
  // elevator stays hidden.
  _area = _gameManager->FindArea(_elevator->Model().Area);
  ShowLabel(false);
  ShowMeshes(false);
  _elevator->View().HideWallsPurchasedState();
  _elevator->View().HideWallsHiddenState();
  Listen<&ElevatorHiddenState::OnAreaPurchased>(_gameManager->AREA_PURCHASED);
}

void ElevatorHiddenState::OnAreaPurchased(AreaController* area) {
  Log::Info("ElevatorHiddenState. OnAreaPurchased.");
  // Areas are matched by number, so purchases of other areas pass by.
  if (_area == nullptr || area->Number() != _area->Number()) return;
  Log::Info("ElevatorHiddenState. OnAreaPurchased. Area.");
  // This state does not follow level changes, so the level is read now; one reached while hidden
  // still counts.
  if (ElevatorController::IsPurchasable(StoredLvl(), _elevator->Model().TargetPurchaseValue)) {
    _elevator->SwitchToState(std::make_unique<ElevatorReadyToPurchaseState>());
  } else {
    _elevator->SwitchToState(std::make_unique<ElevatorWaitForLevelState>());
  }
}

}  // namespace Game::Level::Elevator::ElevatorState
