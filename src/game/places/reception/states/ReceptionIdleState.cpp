/*
 * Puts the reception's upgrade spot on offer while progress allows, and turns the player's payment
 * there into a finished upgrade. Initialize hands both handlers to OfferUpgrade: CheckIsUpdatable
 * adds or removes the spot according to the progress, and PlayerOnItem pays a step and completes
 * the upgrade once PayUpgradeStep returns true.
 */
#include "game/places/reception/states/ReceptionIdleState.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "game/characters/player/CameraController.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameView.h"
#include "game/places/entity/EntityController.h"
#include "game/places/entity/EntityHudView.h"
#include "game/places/items/ItemReceptionController.h"
#include "game/places/reception/ReceptionController.h"
#include "game/places/reception/ReceptionView.h"

namespace Game::Level::Reception {

void ReceptionIdleState::Initialize() {
  OfferUpgrade<&ReceptionIdleState::PlayerOnItem, &ReceptionIdleState::CheckIsUpdatable>(
      _reception->ItemBuyUpdate());
}

int ReceptionIdleState::UpgradeDeskIndex(int lvlBefore, int deskCount) {
  // With 3 desks, level 1 gives desk 1 and level 5 gives desk 2. Without desks the answer is -1,
  // and std::clamp is never given an upper bound below its lower one, which would be undefined.
  if (deskCount <= 0) return -1;
  return std::clamp(lvlBefore, 0, deskCount - 1);
}

void ReceptionIdleState::CheckIsUpdatable(int progress) {
  const ReceptionModel& model = _reception->Model();
  const bool updatable = EntityController::IsUpdatable(model.IsMaxed(), progress, model.TargetUpdateProgress);
  ShowLabel(updatable);
  if (!updatable) {
    _gameManager->RemoveItem(&_reception->ItemBuyUpdate());
    return;
  }
  _gameManager->AddItem(&_reception->ItemBuyUpdate());
  EntityHudView* hud = _reception->View().HudView();
  if (hud != nullptr) hud->ReadyToUpdate();
  const GameModel& game = _gameManager->Model;
  // The flag is set only when the camera really moved, so without a camera controller a later call
  // can still do the first focus.
  if (!game.GetBoolFirstTime(game.IS_FOCUSED_FIRST_RECEPTION) && _gameView->CameraController != nullptr) {
    _gameView->CameraController->SetTarget(hud != nullptr ? &hud->node() : &_reception->View().node());
    _gameView->CameraController->ZoomIn(true);
    game.SetBoolFirstTime(game.IS_FOCUSED_FIRST_RECEPTION);
  }
}

// The effect plays at the desk the new receptionist takes.
void ReceptionIdleState::PlayerOnItem(ItemController* /*item*/) {
  if (!PayUpgradeStep()) return;
  ReceptionView& view = _reception->View();
  // Must be read before CompleteUpgrade, because UpgradeDeskIndex expects the level before the
  // upgrade.
  const int desk = UpgradeDeskIndex(_reception->Model().Lvl, static_cast<int>(_reception->Items().size()));
  UpgradeCompletion row{.Sound = "SFX_Unlock", .Camera = &view.node(), .PausePlayer = true};
  if (desk >= 0) {
    row.Effect = view.UpgradeVFX();
    row.EffectAt = _reception->Items()[static_cast<size_t>(desk)]->node().position();
  }
  CompleteUpgrade(row);
}

}  // namespace Game::Level::Reception
