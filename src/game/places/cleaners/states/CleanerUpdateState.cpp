/*
 * Lets a cleaner be upgraded while it goes about its work. Entering the state readies the label
 * and offers the upgrade on the cleaner's spot; from then on CheckIsUpdatable turns the offer on
 * or off as progress changes, and PlayerOnItem takes the payment step by step.
 */
#include "game/places/cleaners/states/CleanerUpdateState.h"

#include "engine/scene/Node.h"
#include "game/characters/unit/CleanerUnitView.h"
#include "game/flow/GameManager.h"
#include "game/places/cleaners/CleanerController.h"
#include "game/places/entity/EntityController.h"
#include "game/places/entity/EntityHudView.h"
#include "game/places/items/ItemController.h"

namespace Game::Level::Cleaner::CleanerState {

void CleanerUpdateState::Initialize() {
  if (EntityHudView* hud = _cleaner->View().HudView()) hud->ReadyToUpdate();
  OfferUpgrade<&CleanerUpdateState::PlayerOnItem, &CleanerUpdateState::CheckIsUpdatable>(
      _cleaner->ItemBuyUpdate());
}

// One verdict drives the label, the spot and the registry entry together, so a hidden spot is not
// left registered for the player to step on.
void CleanerUpdateState::CheckIsUpdatable(int progress) {
  const CleanerModel& model = _cleaner->Model();
  const bool updatable = EntityController::IsUpdatable(model.IsMaxed(), progress, model.TargetUpdateProgress);
  ShowLabel(updatable);
  ShowSpot(updatable);
  if (updatable)
    _gameManager->AddItem(&_cleaner->ItemBuyUpdate());
  else
    _gameManager->RemoveItem(&_cleaner->ItemBuyUpdate());
}

void CleanerUpdateState::PlayerOnItem(ItemController* /*item*/) {
  // A false result means the price is not paid off yet, so the completion below waits for the last
  // step.
  if (!PayUpgradeStep()) return;
  Unit::CleanerUnitView& unit = _cleaner->UnitView();
  CompleteUpgrade(
      {.Sound = "SFX_Upgrade", .Burst = unit.Particles(), .Camera = &unit.node(), .PausePlayer = true});
}

}  // namespace Game::Level::Cleaner::CleanerState
