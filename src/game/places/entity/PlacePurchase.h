#pragma once

namespace engine {
class Node;
}

namespace Game {

class EntityModel;
class GameManager;
class GameView;
struct PurchaseCompletion;

// The completion every purchase goes through, once its last spend step has paid the price: the place's
// sound, the purchase stored and read back into the model, the label redrawn, then the place's own row
// of steps. The rest of the price lives only in memory, so a restart asks for the full price again.
struct PlacePurchase {
  // place is the node of the place's view, where its reward flies from when there is no player.
  static void Complete(GameManager& gameManager, const GameView& gameView, EntityModel& model,
                       const engine::Node& place, const PurchaseCompletion& row);
};

}  // namespace Game
