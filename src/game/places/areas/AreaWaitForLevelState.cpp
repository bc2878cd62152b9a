/*
 * Keeps an area locked until the player's level makes it purchasable. Entering hides the
 * construction and registers the spot, which here only answers with a notice naming the required
 * level and a pause. Level changes and the stored level go through the same test in OnLvlChanged,
 * which moves the area to AreaReadyToPurchaseState.
 */
#include "game/places/areas/AreaWaitForLevelState.h"

#include <memory>

#include "game/flow/GameManager.h"
#include "game/places/areas/AreaController.h"
#include "game/places/areas/AreaReadyToPurchaseState.h"
#include "game/places/entity/EntityHudView.h"
#include "game/places/entity/PlayerPause.h"
#include "game/places/items/ItemController.h"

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
  _gameManager->AddItem(&_area->ItemBuyUpdate());
  Listen<&AreaWaitForLevelState::OnPlayerOnItem>(_area->ItemBuyUpdate().PLAYER_ON_ITEM);
  Listen<&AreaWaitForLevelState::OnLvlChanged>(_gameManager->LEVEL_CHANGED);
  // Last, as a pass switches away (the initialize state chose this state by the same test).
  OnLvlChanged(_gameManager->Model.LoadLvl());
}

// Does nothing while the level falls short, so it can be called with the stored level as well as a
// new one.
void AreaWaitForLevelState::OnLvlChanged(int lvl) {
  if (_area->IsPurchasable(lvl, _area->Model().TargetPurchaseValue))
    _area->SwitchToState(std::make_unique<AreaReadyToPurchaseState>());
}

void AreaWaitForLevelState::OnPlayerOnItem(ItemController* item) {
  _gameManager->FireNotificationNeedLvl(item->node().position(), _area->Model().TargetPurchaseValue);
  PlayerPause::Pause(*_gameManager);
  _gameManager->AddItem(item);
}

void AreaWaitForLevelState::Dispose() {
  AreaState::Dispose();
  // Undoes the AddItem from Initialize; the ready state registers the same spot for itself.
  _gameManager->RemoveItem(&_area->ItemBuyUpdate());
}

}  // namespace Game::Level::Area::AreaState
