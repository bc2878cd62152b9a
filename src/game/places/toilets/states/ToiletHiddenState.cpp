#include "game/places/toilets/states/ToiletHiddenState.h"

#include "game/characters/player/CameraController.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameView.h"
#include "game/framework/Inject.h"
#include "game/places/areas/AreaController.h"
#include "game/places/entity/EntityController.h"
#include "game/places/entity/EntityHudView.h"
#include "game/places/toilets/ToiletController.h"
#include "game/places/toilets/ToiletView.h"
#include "game/places/toilets/states/ToiletReadyToPurchaseState.h"

namespace Game::Level::Toilet::ToiletState {

const InjectionTable& ToiletHiddenState::InjectionPoints() const {
  static const InjectionTable table = Inject::Points<ToiletHiddenState>(
      ToiletState::InjectionPoints(), Inject::Private<&ToiletHiddenState::_gameView>());
  return table;
}

void ToiletHiddenState::Initialize() {
  ShowMeshes(false);
  ShowHud(false);
  ToiletView& view = _toilet->View();
  view.HideWallsPurchasedState();
  view.HideWallsHiddenState();
  OnLvlChanged(StoredLvl());
  Listen<&ToiletHiddenState::OnProgressChanged>(_gameManager->PROGRESS_CHANGED);
  Listen<&ToiletHiddenState::OnAreaPurchased>(_gameManager->AREA_PURCHASED);
  Listen<&ToiletHiddenState::OnLvlChanged>(_gameManager->LEVEL_CHANGED);
}

void ToiletHiddenState::OnLvlChanged(int lvl) {
  if (_toilet->IsAreaPurchased()) _toilet->View().UpdateWallsHiddenState(lvl);
}

void ToiletHiddenState::OnProgressChanged(int progress) {
  CheckIsPurchasable(progress);
}

bool ToiletHiddenState::CheckIsPurchasable(int progress) {
  if (!EntityController::IsPurchasable(_toilet->IsAreaPurchased(), progress,
                                       _toilet->Model().TargetPurchaseValue))
    return false;
  // This state is left by the switch: what the camera needs is taken first.
  CameraController* camera = _gameView->CameraController;
  EntityHudView* hud = _toilet->View().HudView();
  _toilet->SwitchToState(std::make_unique<ToiletReadyToPurchaseState>());
  if (camera != nullptr && hud != nullptr) {
    camera->SetTarget(&hud->node());
    camera->ZoomIn(true);
  }
  return true;
}

void ToiletHiddenState::OnAreaPurchased(AreaController* area) {
  if (area == nullptr || area->Number() != _toilet->Model().Area) return;
  if (!CheckIsPurchasable(_gameManager->Model.LoadProgress())) OnLvlChanged(StoredLvl());
}

}  // namespace Game::Level::Toilet::ToiletState
