/*
 * Offers an unlocked area's spot for payment, with its construction still hidden. Each tick goes
 * to PayPurchaseStep, and the tick that pays it off passes this area's sound, burst, announcement
 * and next state to CompletePurchase.
 */
#include "game/places/areas/states/AreaReadyToPurchaseState.h"

#include <memory>

#include "game/flow/GameManager.h"
#include "game/places/areas/AreaController.h"
#include "game/places/areas/states/AreaPurchasedState.h"
#include "game/places/entity/EntityHudView.h"
#include "game/places/items/ItemController.h"

namespace Game::Level::Area::AreaState {

void AreaReadyToPurchaseState::Initialize() {
  AreaModel& model = _area->Model();
  model.SetIsLocked(false);
  model.SetChanged();
  AreaView& view = _area->View();
  view.HudView()->ReadyToPuchase();
  view.HideFloors();
  view.HideHidingWalls();
  view.HidePermanentWalls();
  OfferPurchase<&AreaReadyToPurchaseState::OnPlayerOnItem>(_area->ItemBuyUpdate());
}

void AreaReadyToPurchaseState::OnPlayerOnItem(ItemController* /*item*/) {
  if (!PayPurchaseStep()) return;
  // Both callbacks capture this state, so they must run while it is alive. EnterBoughtState
  // replaces it, and nothing here may follow that.
  CompletePurchase(
      {.Sound = "SFX_Unlock",
       .Burst = _area->View().PurchaseVFX(),
       .Announce = [this] { _gameManager->FireAreaPurchased(_area); },
       .EnterBoughtState = [this] { _area->SwitchToState(std::make_unique<AreaPurchasedState>()); }});
}

}  // namespace Game::Level::Area::AreaState
