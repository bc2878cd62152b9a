/*
 * Carries out one paid upgrade as a fixed run of steps, with the row deciding which optional ones
 * take part. The sound and effect come first, then the level is raised and stored, the model
 * refreshed and the upgrade check called. The row's own steps follow, so they meet a model that
 * already holds the new level.
 */
#include "game/places/entity/PlaceUpgrade.h"

#include "engine/graphics/ParticleEffect.h"
#include "engine/scene/Node.h"
#include "game/characters/player/CameraController.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameView.h"
#include "game/places/entity/EntityModel.h"
#include "game/places/entity/PlayerPause.h"
#include "game/places/entity/UpgradeCompletion.h"
#include "game/shell/BMUtils.h"

namespace Game {

void PlaceUpgrade::Complete(GameManager& gameManager, const GameView& gameView, EntityModel& model,
                            const Delegate<int>& checkIsUpdatable, const UpgradeCompletion& row) {
  if (row.Sound != nullptr) BMUtils::PlaySFX(row.Sound);
  if (row.Effect != nullptr) {
    // Moved before Play, so the effect starts at its new spot; without a position it plays where
    // its node already stands.
    if (row.EffectAt.has_value()) row.Effect->node().SetPosition(*row.EffectAt);
    row.Effect->Play();
  }
  GameModel& game = gameManager.Model;
  model.Lvl += 1;
  // Stored after the increment, so a place going from level 2 to 3 is saved as 3.
  game.SavePlaceLvl(model.ID, model.Lvl);
  // Read before the new level's values replace it: the reward is the level just bought.
  if (row.OwesProgressReward) game.AddPendingProgress(model.UpdateProgressReward);
  model.UpdateModel();
  checkIsUpdatable(game.LoadProgress());

  if (row.Burst != nullptr) row.Burst->Play();
  if (row.Camera != nullptr && gameView.CameraController != nullptr) {
    gameView.CameraController->SetTarget(row.Camera);
    gameView.CameraController->ZoomIn(true);
  }
  if (row.Then) row.Then();
  if (row.PausePlayer) PlayerPause::Pause(gameManager);
  model.SetChanged();
}

}  // namespace Game
