#include "game/places/toilets/states/ToiletReadyToPurchaseState.h"

#include "engine/Node.h"
#include "game/characters/player/CameraController.h"
#include "game/characters/player/PlayerController.h"
#include "game/flow/GameConfig.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameView.h"
#include "game/framework/Inject.h"
#include "game/places/entity/EntityHudView.h"
#include "game/places/entity/PurchasePop.h"
#include "game/places/items/ItemController.h"
#include "game/places/toilets/ToiletController.h"
#include "game/places/toilets/ToiletView.h"
#include "game/places/toilets/states/ToiletPurchasedState.h"
#include "game/shell/BMUtils.h"

namespace Game::Level::Toilet::ToiletState {

const InjectionTable& ToiletReadyToPurchaseState::InjectionPoints() const {
  static const InjectionTable table = Inject::Points<ToiletReadyToPurchaseState>(
      ToiletState::InjectionPoints(), Inject::Private<&ToiletReadyToPurchaseState::_gameView>(),
      Inject::Private<&ToiletReadyToPurchaseState::_config>());
  return table;
}

void ToiletReadyToPurchaseState::Initialize() {
  ShowHud(true);
  ToiletView& view = _toilet->View();
  if (EntityHudView* hud = view.HudView()) hud->ReadyToPuchase();
  ShowMeshes(false);
  view.HideWallsPurchasedState();
  OnLvlChanged(StoredLvl());
  _spend.emplace(*_config);
  Listen<&ToiletReadyToPurchaseState::PlayerOnItem>(_toilet->ItemBuyUpdate().PLAYER_ON_ITEM);
  _gameManager->AddItem(&_toilet->ItemBuyUpdate());
  Listen<&ToiletReadyToPurchaseState::OnLvlChanged>(_gameManager->LEVEL_CHANGED);
}

void ToiletReadyToPurchaseState::Dispose() {
  ToiletState::Dispose();
  _gameManager->RemoveItem(&_toilet->ItemBuyUpdate());
}

void ToiletReadyToPurchaseState::OnLvlChanged(int lvl) {
  _toilet->View().UpdateWallsHiddenState(lvl);
}

void ToiletReadyToPurchaseState::PlayerOnItem(ItemController* /*item*/) {
  ToiletModel& model = _toilet->Model();
  ToiletView& view = _toilet->View();
  const glm::vec3 hudPosition =
      view.HudView() != nullptr ? view.HudView()->node().position() : view.node().position();
  if (!_spend->Step(*_gameManager, model, model.PricePurchase, hudPosition)) return;

  BMUtils::PlaySFX("SFX_Unlock");
  PurchasePop::Play(view.node());
  const GameModel& game = _gameManager->Model;
  game.SavePlaceIsPurchased(model.ID);
  model.SetIsPurchased(game.LoadPlaceIsPurchased(model.ID));
  model.SetChanged();
  if (CameraController* camera = _gameView->CameraController) {
    camera->SetTarget(&view.node());
    camera->ZoomIn(true);
  }
  const glm::vec3 playerPosition =
      _gameManager->Player != nullptr ? _gameManager->Player->Node().position() : view.node().position();
  _gameManager->FireAddGameProgress(playerPosition, model.PurchaseProgressReward);
  _toilet->SwitchToState(std::make_unique<ToiletPurchasedState>());
}

}  // namespace Game::Level::Toilet::ToiletState
