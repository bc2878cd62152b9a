/*
 * Sells the cleaner at its spot while the character stays hidden. Ticks pay through
 * PayPurchaseStep, and the final one hands CompletePurchase the character to reveal and the switch
 * to idle.
 */
#include "game/places/cleaners/states/CleanerReadyToPurchaseState.h"

#include <memory>

#include "engine/scene/Node.h"
#include "game/characters/unit/CleanerUnitView.h"
#include "game/places/cleaners/CleanerController.h"
#include "game/places/cleaners/states/CleanerIdleState.h"
#include "game/places/entity/EntityHudView.h"
#include "game/places/items/ItemController.h"

namespace Game::Level::Cleaner::CleanerState {

void CleanerReadyToPurchaseState::Initialize() {
  // Label and spot may have been switched off by the hidden state, so both are turned on again.
  ShowLabel(true);
  ShowSpot(true);
  if (EntityHudView* hud = _cleaner->View().HudView()) hud->ReadyToPuchase();
  _cleaner->UnitView().Hide();
  OfferPurchase<&CleanerReadyToPurchaseState::PlayerOnItem>(_cleaner->ItemBuyUpdate());
}

void CleanerReadyToPurchaseState::PlayerOnItem(ItemController* /*item*/) {
  if (!PayPurchaseStep()) return;
  Unit::CleanerUnitView& unit = _cleaner->UnitView();
  // The character's node serves both as the thing that appears and as the camera's target.
  CompletePurchase(
      {.Sound = "SFX_Unlock",
       .Appear = &unit.node(),
       .Burst = unit.Particles(),
       .Camera = &unit.node(),
       .EnterBoughtState = [this] { _cleaner->SwitchToState(std::make_unique<CleanerIdleState>()); },
       .PausePlayer = true});
}

}  // namespace Game::Level::Cleaner::CleanerState
