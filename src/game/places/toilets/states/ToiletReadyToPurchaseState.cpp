/*
 * Offers a room for sale and turns payment into the bought state. Until then the shell stands in
 * for the room, redrawn at each level change, while the buy spot reports the player to
 * PlayerOnItem.
 */
#include "game/places/toilets/states/ToiletReadyToPurchaseState.h"

#include "engine/scene/Node.h"
#include "game/flow/GameManager.h"
#include "game/places/entity/EntityHudView.h"
#include "game/places/items/ItemController.h"
#include "game/places/toilets/ToiletController.h"
#include "game/places/toilets/ToiletView.h"
#include "game/places/toilets/states/ToiletPurchasedState.h"

namespace Game::Level::Toilet::ToiletState {

void ToiletReadyToPurchaseState::Initialize() {
  ShowLabel(true);
  ToiletView& view = _toilet->View();
  if (EntityHudView* hud = view.HudView()) hud->ReadyToPuchase();
  ShowMeshes(false);
  view.HideWallsPurchasedState();
  OnLvlChanged(StoredLvl());
  OfferPurchase<&ToiletReadyToPurchaseState::PlayerOnItem>(_toilet->ItemBuyUpdate());
  Listen<&ToiletReadyToPurchaseState::OnLvlChanged>(_gameManager->LEVEL_CHANGED);
}

void ToiletReadyToPurchaseState::OnLvlChanged(int lvl) {
  _toilet->View().UpdateWallsHiddenState(lvl);
}

void ToiletReadyToPurchaseState::PlayerOnItem(ItemController* /*item*/) {
  // Until the price is fully paid each call ends here, so the completion below runs only on the
  // paying step.
  if (!PayPurchaseStep()) return;
  engine::Node& room = _toilet->View().node();
  // The switch is passed as a callback that captures this state, so it has to run while this state
  // still exists.
  CompletePurchase(
      {.Sound = "SFX_Unlock",
       .Pop = &room,
       .Camera = &room,
       .ProgressReward = true,
       .EnterBoughtState = [this] { _toilet->SwitchToState(std::make_unique<ToiletPurchasedState>()); }});
}

}  // namespace Game::Level::Toilet::ToiletState
