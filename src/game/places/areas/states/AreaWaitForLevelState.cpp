/*
 * Holds an area locked, with its construction hidden, until the level test passes. The base's
 * OfferLockedSpot deals with the player on the spot, so this state only watches the level and
 * switches to the ready state.
 */
#include "game/places/areas/states/AreaWaitForLevelState.h"

#include <memory>

#include "game/flow/GameManager.h"
#include "game/places/areas/AreaController.h"
#include "game/places/areas/states/AreaReadyToPurchaseState.h"
#include "game/places/entity/EntityHudView.h"

namespace Game::Level::Area::AreaState {

void AreaWaitForLevelState::Initialize() {
  AreaModel& model = _area->Model();
  model.SetIsLocked(true);
  model.SetChanged();
  AreaView& view = _area->View();
  view.HudView()->Locked();
  view.HideFloors();
  view.HideHidingWalls();
  view.HidePermanentWalls();
  OfferLockedSpot(_area->ItemBuyUpdate());
  Listen<&AreaWaitForLevelState::OnLvlChanged>(_gameManager->LEVEL_CHANGED);
  // Last, as a pass switches away (the initialize state chose this state by the same test).
  OnLvlChanged(StoredLvl());
}

// Serves both the event and the check on entry, so a switch can happen while Initialize is still
// running.
void AreaWaitForLevelState::OnLvlChanged(int lvl) {
  if (_area->IsPurchasable(lvl, _area->Model().TargetPurchaseValue))
    _area->SwitchToState(std::make_unique<AreaReadyToPurchaseState>());
}

}  // namespace Game::Level::Area::AreaState
