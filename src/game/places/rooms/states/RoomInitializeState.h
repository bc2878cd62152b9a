#pragma once

#include "game/places/rooms/states/RoomState.h"

namespace Game::Level::Room::RoomState {

// Picks the room's first state from what is stored: bought rooms in bought areas open available (or used,
// if they were left used), the others wait hidden or for sale.
class RoomInitializeState : public RoomState {
 public:
  void Initialize() override;
};

}  // namespace Game::Level::Room::RoomState
