#pragma once

#include "game/places/toilets/states/ToiletState.h"

namespace Game {
class ItemController;
}  // namespace Game

namespace Game::Level::Toilet::ToiletState {

// For sale: the player pays on the buy spot; once paid the room pops up, the camera shows it, its
// progress flies and it opens. The player is not paused: it stays on the spot, which does nothing more,
// until it walks.
class ToiletReadyToPurchaseState : public ToiletState {
 public:
  void Initialize() override;

 private:
  void OnLvlChanged(int lvl);
  void PlayerOnItem(ItemController* item);
};

}  // namespace Game::Level::Toilet::ToiletState
