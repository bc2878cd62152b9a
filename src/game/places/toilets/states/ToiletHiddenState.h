#pragma once

#include "game/places/toilets/states/ToiletState.h"

namespace Game {
class AreaController;
class GameView;
}  // namespace Game

namespace Game::Level::Toilet::ToiletState {

// Not for sale yet: waits for its area to be bought and for enough progress. Once its area is bought its
// shell shows, drawn at the player's level. When it becomes purchasable during play the camera shows
// its price label.
class ToiletHiddenState : public ToiletState {
 public:
  const InjectionTable& InjectionPoints() const override;
  void Initialize() override;

 private:
  void OnLvlChanged(int lvl);
  void OnProgressChanged(int progress);
  void OnAreaPurchased(AreaController* area);
  // Switches to the ready-to-purchase state when the room can be bought; true if it did.
  bool CheckIsPurchasable(int progress);

  GameView* _gameView = nullptr;
};

}  // namespace Game::Level::Toilet::ToiletState
