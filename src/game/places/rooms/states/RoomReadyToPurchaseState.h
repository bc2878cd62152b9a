#pragma once

#include "game/places/rooms/states/RoomState.h"

namespace Game {
class ItemController;
}  // namespace Game

namespace Game::Level::Room::RoomState {

// For sale: the player pays on the buy spot; once paid the room pops up, the camera shows it, its
// progress flies and it opens available. Until then only its shell (the hidden-state walls, by the
// player's level) and its label show.
class RoomReadyToPurchaseState : public RoomState {
 public:
  void Initialize() override;

 private:
  void PlayerOnItem(ItemController* item);
  void OnLvlChanged(int lvl);
};

}  // namespace Game::Level::Room::RoomState
