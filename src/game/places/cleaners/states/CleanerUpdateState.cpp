#include "game/places/cleaners/states/CleanerUpdateState.h"

#include "engine/Node.h"
#include "game/characters/player/CameraController.h"
#include "game/characters/unit/CleanerUnitView.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameView.h"
#include "game/places/cleaners/CleanerController.h"
#include "game/places/entity/EntityController.h"
#include "game/places/entity/EntityHudView.h"
#include "game/places/entity/PlayerPause.h"
#include "game/places/items/ItemController.h"
#include "game/shell/BMUtils.h"

namespace Game::Level::Cleaner::CleanerState {

void CleanerUpdateState::Initialize() {
  if (EntityHudView* hud = _cleaner->View().HudView()) hud->ReadyToUpdate();
  CheckIsUpdatable(_gameManager->Model.LoadProgress());
  _spend.emplace(*_gameConfig);
  Listen<&CleanerUpdateState::PlayerOnItem>(_cleaner->ItemBuyUpdate().PLAYER_ON_ITEM);
  Listen<&CleanerUpdateState::CheckIsUpdatable>(_gameManager->PROGRESS_CHANGED);
}

void CleanerUpdateState::CheckIsUpdatable(int progress) {
  const CleanerModel& model = _cleaner->Model();
  const bool updatable = EntityController::IsUpdatable(model.IsMaxed(), progress, model.TargetUpdateProgress);
  ShowHud(updatable);
  ShowSpot(updatable);
  if (updatable)
    _gameManager->AddItem(&_cleaner->ItemBuyUpdate());
  else
    _gameManager->RemoveItem(&_cleaner->ItemBuyUpdate());
}

void CleanerUpdateState::PlayerOnItem(ItemController* /*item*/) {
  CleanerModel& model = _cleaner->Model();
  if (_gameManager->Model.Cash < 1 ||
      !EntityController::IsUpdatable(model.IsMaxed(), _gameManager->Model.LoadProgress(),
                                     model.TargetUpdateProgress))
    return;
  CleanerView& view = _cleaner->View();
  const glm::vec3 hudPosition =
      view.HudView() != nullptr ? view.HudView()->node().position() : view.node().position();
  if (!_spend->Step(*_gameManager, model, model.PriceNextLvl, hudPosition)) {
    model.SetChanged();
    return;
  }

  BMUtils::PlaySFX("SFX_Upgrade");
  model.Lvl += 1;
  _gameManager->Model.SavePlaceLvl(model.ID, model.Lvl);
  model.UpdateModel();
  CheckIsUpdatable(_gameManager->Model.LoadProgress());
  Unit::CleanerUnitView& unit = _cleaner->UnitView();
  unit.PlayUnitParticles();
  if (_gameView->CameraController != nullptr) {
    _gameView->CameraController->SetTarget(&unit.node());
    _gameView->CameraController->ZoomIn(true);
  }
  PlayerPause::Pause(*_gameManager);
  model.SetChanged();
}

}  // namespace Game::Level::Cleaner::CleanerState
