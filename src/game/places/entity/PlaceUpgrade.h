#pragma once

#include "game/framework/Delegate.h"

namespace Game {

class EntityModel;
class GameManager;
class GameView;
struct UpgradeCompletion;

// The completion every upgrade goes through, once its last spend step has paid the next level: the
// place's sound and effect, the level raised and stored, the values of the new level (or the place
// maxed), the upgrade offered again by checkIsUpdatable with the stored progress, the place's own steps,
// and last the label redrawn.
struct PlaceUpgrade {
  static void Complete(GameManager& gameManager, const GameView& gameView, EntityModel& model,
                       const Delegate<int>& checkIsUpdatable, const UpgradeCompletion& row);
};

}  // namespace Game
