/*
 * Offers the elevator for cash and finishes the sale. Initialize unlocks the model and shows the
 * closed elevator before the offer starts, and PlayerOnItem pays through the shared place-state
 * helpers, supplying just the elevator's own burst, announcement and next state.
 */
#include "game/places/elevator/states/ElevatorReadyToPurchaseState.h"

#include <memory>

#include "game/flow/GameManager.h"
#include "game/places/elevator/ElevatorController.h"
#include "game/places/elevator/states/ElevatorPurchasedState.h"
#include "game/places/entity/EntityHudView.h"
#include "game/places/items/ItemController.h"

namespace Game::Level::Elevator::ElevatorState {

void ElevatorReadyToPurchaseState::Initialize() {
  ElevatorModel& model = _elevator->Model();
  model.SetIsLocked(false);
  model.SetChanged();
  ShowLabel(true);
  ElevatorView& view = _elevator->View();
  view.HudView()->ReadyToPuchase();
  ShowMeshes(true);
  view.HideWallsPurchasedState();
  view.HideWallsHiddenState();
  view.CloseDoor();
  // Drawn from the stored level first, since the listener below hears of later changes alone.
  ShowOutsideWalls(StoredLvl());
  OfferPurchase<&ElevatorReadyToPurchaseState::OnPlayerOnItem>(_elevator->BuyUpdateItem());
  Listen<&ElevatorReadyToPurchaseState::OnLvlChanged>(_gameManager->LEVEL_CHANGED);
}

void ElevatorReadyToPurchaseState::OnLvlChanged(int lvl) {
  ShowOutsideWalls(lvl);
}

void ElevatorReadyToPurchaseState::OnPlayerOnItem(ItemController* /*item*/) {
  // False until the price is paid off, so the sale completes on the last step.
  if (!PayPurchaseStep()) return;
  // The callbacks capture this state, and EnterBoughtState leaves it, so nothing here may touch
  // members after the call.
  CompletePurchase(
      {.Burst = _elevator->View().PurchaseVFX(),
       .Announce = [this] { _gameManager->FireElevatorPurchased(); },
       .EnterBoughtState = [this] { _elevator->SwitchToState(std::make_unique<ElevatorPurchasedState>()); },
       .PausePlayer = true});
}

}  // namespace Game::Level::Elevator::ElevatorState
