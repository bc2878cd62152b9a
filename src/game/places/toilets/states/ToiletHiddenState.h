#pragma once

#include "game/places/toilets/states/ToiletState.h"

namespace Game {
class AreaController;
}  // namespace Game

namespace Game::Level::Toilet::ToiletState {

// Not for sale yet: waits for its area to be bought and for enough progress. Once its area is bought its
// shell shows, drawn at the player's level. When it becomes purchasable during play the camera shows
// its price label.
class ToiletHiddenState : public ToiletState {
 public:
  void Initialize() override;

 private:
  void OnLvlChanged(int lvl);
  void OnPurchasable();
  void OnAreaPurchased(AreaController* area);
};

}  // namespace Game::Level::Toilet::ToiletState
