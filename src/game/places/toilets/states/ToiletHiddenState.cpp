#include "game/places/toilets/states/ToiletHiddenState.h"

#include "game/characters/player/CameraController.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameView.h"
#include "game/places/entity/AreaPurchase.h"
#include "game/places/entity/EntityHudView.h"
#include "game/places/toilets/ToiletController.h"
#include "game/places/toilets/ToiletView.h"
#include "game/places/toilets/states/ToiletReadyToPurchaseState.h"

namespace Game::Level::Toilet::ToiletState {

void ToiletHiddenState::Initialize() {
  ShowMeshes(false);
  ShowLabel(false);
  ToiletView& view = _toilet->View();
  view.HideWallsPurchasedState();
  view.HideWallsHiddenState();
  OnLvlChanged(StoredLvl());
  WaitUntilPurchasable<&ToiletHiddenState::OnPurchasable>();
  Listen<&ToiletHiddenState::OnAreaPurchased>(_gameManager->AREA_PURCHASED);
  Listen<&ToiletHiddenState::OnLvlChanged>(_gameManager->LEVEL_CHANGED);
}

void ToiletHiddenState::OnLvlChanged(int lvl) {
  if (IsAreaBought(_toilet->Model().Area)) _toilet->View().UpdateWallsHiddenState(lvl);
}

void ToiletHiddenState::OnPurchasable() {
  // This state is left by the switch: what the camera needs is taken first.
  CameraController* camera = _gameView->CameraController;
  EntityHudView* hud = _toilet->View().HudView();
  _toilet->SwitchToState(std::make_unique<ToiletReadyToPurchaseState>());
  if (camera != nullptr && hud != nullptr) {
    camera->SetTarget(&hud->node());
    camera->ZoomIn(true);
  }
}

// Still hidden once its area is bought, the room shows its shell; once for sale, the new state draws it.
void ToiletHiddenState::OnAreaPurchased(AreaController* area) {
  if (AreaPurchase::Is(area, _toilet->Model().Area) && _toilet->CurrentState() == this)
    OnLvlChanged(StoredLvl());
}

}  // namespace Game::Level::Toilet::ToiletState
