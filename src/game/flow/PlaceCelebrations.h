#pragma once

#include "game/framework/Listening.h"

namespace engine {
class Node;
}

namespace Game {

class AreaController;
class GameManager;

// Celebrates the big purchases: on the game manager's AREA_PURCHASED and ELEVATOR_PURCHASED it plays the
// bought place's PurchaseCelebration (when its view has one). It listens beside the places' states rather
// than inside them, so buying works exactly as before. The entity module makes it once the places exist
// and disposes it with them.
class PlaceCelebrations : public Listening {
 public:
  explicit PlaceCelebrations(GameManager& gameManager);
  void Dispose();

 private:
  void OnAreaPurchased(AreaController* area);
  void OnElevatorPurchased();
  static void Celebrate(engine::Node& place);

  GameManager& _gameManager;
};

}  // namespace Game
