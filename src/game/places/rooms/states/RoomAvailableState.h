#pragma once

#include "game/places/rooms/states/RoomUpdateState.h"

namespace Game::Level::Room::RoomState {

// Clean and free: the next desk with a customer may reserve the room.
class RoomAvailableState : public RoomUpdateState {
 public:
  void Initialize() override;

 protected:
  void UpdateRoomVisual(int visualIndex) override;
};

}  // namespace Game::Level::Room::RoomState
