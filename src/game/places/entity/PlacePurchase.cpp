/*
 * Carries a paid purchase through to the bought state in a fixed order: store it, refresh the
 * model, play the effects, give the reward, announce it, then switch state. Steps the row leaves
 * null or false are skipped.
 */
#include "game/places/entity/PlacePurchase.h"

#include "engine/graphics/ParticleEffect.h"
#include "engine/scene/Node.h"
#include "game/characters/player/CameraController.h"
#include "game/characters/player/PlayerController.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameView.h"
#include "game/places/entity/EntityModel.h"
#include "game/places/entity/PlayerPause.h"
#include "game/places/entity/PurchaseCompletion.h"
#include "game/places/entity/PurchasePop.h"
#include "game/shell/BMUtils.h"

namespace Game {

void PlacePurchase::Complete(GameManager& gameManager, const GameView& gameView, EntityModel& model,
                             const engine::Node& place, const PurchaseCompletion& row) {
  // The sound has no repeat check: a purchase completes once.
  if (row.Sound != nullptr) BMUtils::PlaySFX(row.Sound);
  const GameModel& game = gameManager.Model;
  // Stored before anything else hears of the purchase, so code that checks the stored key during
  // the later steps already finds the place bought.
  game.SavePlaceIsPurchased(model.ID);
  model.SetIsPurchased(game.LoadPlaceIsPurchased(model.ID));
  model.SetChanged();

  if (row.Appear != nullptr) row.Appear->SetActive(true);
  if (row.Pop != nullptr) PurchasePop::Play(*row.Pop);
  if (row.Burst != nullptr) row.Burst->Play();
  if (row.Camera != nullptr && gameView.CameraController != nullptr) {
    gameView.CameraController->SetTarget(row.Camera);
    gameView.CameraController->ZoomIn(true);
  }
  // The reward flies from the player when there is one, otherwise from the place.
  if (row.ProgressReward) {
    const glm::vec3 from =
        gameManager.Player != nullptr ? gameManager.Player->Node().position() : place.position();
    gameManager.FireAddGameProgress(from, model.PurchaseProgressReward);
  }
  // Listeners are told while the old state is still current. Announce is optional, but
  // EnterBoughtState is called unchecked, so every row must supply it.
  if (row.Announce) row.Announce();
  // The state that called us is left here; only what was passed in is used from now on.
  row.EnterBoughtState();
  if (row.PausePlayer) PlayerPause::Pause(gameManager);
}

}  // namespace Game
