#pragma once

#include "game/places/rooms/states/RoomState.h"

namespace Game {
class AreaController;
}

namespace Game::Level::Room::RoomState {

// Not for sale yet: waits for its area to be bought and for enough progress. Nothing of the room shows
// until its area is bought; from then on its shell (the hidden-state walls) follows the player's level.
class RoomHiddenState : public RoomState {
 public:
  void Initialize() override;

 private:
  void OnPurchasable();
  void OnAreaPurchased(AreaController* area);
  void OnLvlChanged(int lvl);
};

}  // namespace Game::Level::Room::RoomState
