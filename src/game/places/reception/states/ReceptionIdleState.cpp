#include "game/places/reception/states/ReceptionIdleState.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/ParticleEffect.h"
#include "game/characters/player/CameraController.h"
#include "game/characters/player/PlayerController.h"
#include "game/characters/player/states/PlayerPauseState.h"
#include "game/flow/GameConfig.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameView.h"
#include "game/framework/Inject.h"
#include "game/places/entity/EntityController.h"
#include "game/places/entity/EntityHudView.h"
#include "game/places/items/ItemReceptionController.h"
#include "game/places/reception/ReceptionController.h"
#include "game/places/reception/ReceptionView.h"
#include "game/shell/BMUtils.h"

namespace Game::Level::Reception {

const InjectionTable& ReceptionIdleState::InjectionPoints() const {
  static const InjectionTable table = Inject::Points<ReceptionIdleState>(
      ReceptionState::InjectionPoints(), Inject::Private<&ReceptionIdleState::_gameManager>(),
      Inject::Private<&ReceptionIdleState::_gameView>(), Inject::Private<&ReceptionIdleState::_gameConfig>());
  return table;
}

void ReceptionIdleState::Initialize() {
  CheckIsUpdatable(_gameManager->Model.LoadProgress());
  _spend.emplace(*_gameConfig);
  Listen<&ReceptionIdleState::PlayerOnItem>(_reception->ItemBuyUpdate().PLAYER_ON_ITEM);
  Listen<&ReceptionIdleState::CheckIsUpdatable>(_gameManager->PROGRESS_CHANGED);
}

int ReceptionIdleState::UpgradeDeskIndex(int lvlBefore, int deskCount) {
  if (deskCount <= 0) return -1;
  return std::clamp(lvlBefore, 0, deskCount - 1);
}

void ReceptionIdleState::CheckIsUpdatable(int progress) {
  const ReceptionModel& model = _reception->Model();
  const bool updatable = EntityController::IsUpdatable(model.IsMaxed(), progress, model.TargetUpdateProgress);
  EntityHudView* hud = _reception->View().Hud();
  if (hud != nullptr) hud->node().SetActive(updatable);
  if (!updatable) {
    _gameManager->RemoveItem(&_reception->ItemBuyUpdate());
    return;
  }
  _gameManager->AddItem(&_reception->ItemBuyUpdate());
  if (hud != nullptr) hud->ReadyToUpdate();
  const GameModel& game = _gameManager->Model;
  if (!game.GetBoolFirstTime(game.IS_FOCUSED_FIRST_RECEPTION) && _gameView->CameraController != nullptr) {
    _gameView->CameraController->SetTarget(hud != nullptr ? &hud->node() : &_reception->View().node());
    _gameView->CameraController->ZoomIn(true);
    game.SetBoolFirstTime(game.IS_FOCUSED_FIRST_RECEPTION);
  }
}

void ReceptionIdleState::PlayerOnItem(ItemController* /*item*/) {
  ReceptionModel& model = _reception->Model();
  if (_gameManager->Model.Cash < 1 ||
      !EntityController::IsUpdatable(model.IsMaxed(), _gameManager->Model.LoadProgress(),
                                     model.TargetUpdateProgress))
    return;
  ReceptionView& view = _reception->View();
  const glm::vec3 hudPosition =
      view.Hud() != nullptr ? view.Hud()->node().position() : view.node().position();
  if (!_spend->Step(*_gameManager, model, model.PriceNextLvl, hudPosition)) return;

  BMUtils::PlaySFX("SFX_Unlock");
  const int desk = UpgradeDeskIndex(model.Lvl, static_cast<int>(_reception->Items().size()));
  if (engine::ParticleEffect* vfx = view.UpgradeVFX(); vfx != nullptr && desk >= 0) {
    vfx->node().SetPosition(_reception->Items()[static_cast<size_t>(desk)]->node().position());
    vfx->Play();
  }
  model.Lvl += 1;
  _gameManager->Model.SavePlaceLvl(model.ID, model.Lvl);
  model.UpdateModel();
  CheckIsUpdatable(_gameManager->Model.LoadProgress());
  if (_gameView->CameraController != nullptr) {
    _gameView->CameraController->SetTarget(&view.node());
    _gameView->CameraController->ZoomIn(true);
  }
  if (_gameManager->Player != nullptr)
    _gameManager->Player->SwitchToState<Player::PlayerState::PlayerPauseState>();
  model.SetChanged();
}

}  // namespace Game::Level::Reception
