#pragma once

#include "game/places/rooms/states/RoomUpdateState.h"

namespace Game {
class ItemController;
}

namespace Game::Level::Room::RoomState {

// Left used: every machine waits to be cleaned (by the player or a cleaner); the last clean machine makes
// the room available again.
class RoomUsedState : public RoomUpdateState {
 public:
  void Initialize() override;

  // No machine has cleaning left.
  bool RoomCleaned() const;

 protected:
  void UpdateRoomVisual(int visualIndex) override;

 private:
  void OnItemFinished(ItemController* item);
};

}  // namespace Game::Level::Room::RoomState
