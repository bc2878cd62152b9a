/*
 * Puts an unbought area on sale. Entering unlocks the model, hides floors and walls and offers the
 * purchase spot. Each PLAYER_ON_ITEM event then pays one step through _spend, until the last step
 * stores the purchase, announces it and hands the area to AreaPurchasedState.
 */
#include "game/places/areas/AreaReadyToPurchaseState.h"

#include "game/flow/GameConfig.h"
#include "game/flow/GameManager.h"
#include "game/places/areas/AreaController.h"
#include "game/places/areas/AreaPurchasedState.h"
#include "game/places/entity/EntityHudView.h"
#include "game/places/items/ItemController.h"
#include "game/shell/BMUtils.h"

namespace Game::Level::Area::AreaState {

AreaReadyToPurchaseState::AreaReadyToPurchaseState() = default;
AreaReadyToPurchaseState::~AreaReadyToPurchaseState() = default;

void AreaReadyToPurchaseState::Initialize() {
  AreaModel& model = _area->Model();
  model.SetIsLocked(false);
  model.SetChanged();
  AreaView& view = _area->View();
  view.HudView()->ReadyToPuchase();
  view.HideFloors();
  view.HideHidingWalls();
  view.HidePermanentWalls();
  // Built before the spot is offered, because OnPlayerOnItem uses it unchecked.
  _spend.emplace(GameConfig::Load());
  Listen<&AreaReadyToPurchaseState::OnPlayerOnItem>(_area->ItemBuyUpdate().PLAYER_ON_ITEM);
  _gameManager->AddItem(&_area->ItemBuyUpdate());
}

void AreaReadyToPurchaseState::OnPlayerOnItem(ItemController* /*item*/) {
  AreaModel& model = _area->Model();
  // False leaves the state waiting for the next tick; the code below needs the price paid off.
  if (!_spend->Step(*_gameManager, model, model.PricePurchase, _area->View().HudView()->node().position()))
    return;
  BMUtils::PlaySFX("SFX_Unlock");
  _area->View().PlayPurchaseVFX();
  const GameModel& gameModel = _gameManager->Model;
  gameModel.SavePlaceIsPurchased(model.ID);
  // Reads the flag back, so the model shows what storage holds.
  model.SetIsPurchased(gameModel.LoadPlaceIsPurchased(model.ID));
  model.SetChanged();
  _gameManager->FireAreaPurchased(_area);
  _area->SwitchToState(std::make_unique<AreaPurchasedState>());
}

void AreaReadyToPurchaseState::Dispose() {
  AreaState::Dispose();
  _gameManager->RemoveItem(&_area->ItemBuyUpdate());
}

}  // namespace Game::Level::Area::AreaState
