#include "game/places/cleaners/states/CleanerReadyToPurchaseState.h"

#include <memory>

#include "engine/Node.h"
#include "game/characters/player/CameraController.h"
#include "game/characters/unit/CleanerUnitView.h"
#include "game/flow/GameConfig.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameView.h"
#include "game/places/cleaners/CleanerController.h"
#include "game/places/cleaners/states/CleanerIdleState.h"
#include "game/places/entity/EntityHudView.h"
#include "game/places/entity/PlayerPause.h"
#include "game/places/items/ItemController.h"
#include "game/shell/BMUtils.h"

namespace Game::Level::Cleaner::CleanerState {

void CleanerReadyToPurchaseState::Initialize() {
  ShowHud(true);
  ShowSpot(true);
  if (EntityHudView* hud = _cleaner->View().HudView()) hud->ReadyToPuchase();
  _cleaner->UnitView().Hide();
  _spend.emplace(*_gameConfig);
  Listen<&CleanerReadyToPurchaseState::PlayerOnItem>(_cleaner->ItemBuyUpdate().PLAYER_ON_ITEM);
  _gameManager->AddItem(&_cleaner->ItemBuyUpdate());
}

void CleanerReadyToPurchaseState::Dispose() {
  CleanerState::Dispose();
  _gameManager->RemoveItem(&_cleaner->ItemBuyUpdate());
}

void CleanerReadyToPurchaseState::PlayerOnItem(ItemController* /*item*/) {
  CleanerModel& model = _cleaner->Model();
  CleanerView& view = _cleaner->View();
  const glm::vec3 hudPosition =
      view.HudView() != nullptr ? view.HudView()->node().position() : view.node().position();
  if (!_spend->Step(*_gameManager, model, model.PricePurchase, hudPosition)) return;

  BMUtils::PlaySFX("SFX_Unlock");
  _gameManager->Model.SavePlaceIsPurchased(model.ID);
  model.SetIsPurchased(_gameManager->Model.LoadPlaceIsPurchased(model.ID));
  model.SetChanged();
  Unit::CleanerUnitView& unit = _cleaner->UnitView();
  unit.Unhide();
  unit.PlayUnitParticles();
  if (_gameView->CameraController != nullptr) {
    _gameView->CameraController->SetTarget(&unit.node());
    _gameView->CameraController->ZoomIn(true);
  }
  GameManager& gameManager = *_gameManager;
  _cleaner->SwitchToState(std::make_unique<CleanerIdleState>());
  PlayerPause::Pause(gameManager);
}

}  // namespace Game::Level::Cleaner::CleanerState
