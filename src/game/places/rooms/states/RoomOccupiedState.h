#pragma once

#include "game/places/rooms/states/RoomUpdateState.h"

namespace Game::Level::Room::RoomState {

// A customer works out; when the stay has run its fee lands on the pile and the machines are used.
class RoomOccupiedState : public RoomUpdateState {
 public:
  void Initialize() override;

  float StayDuration() const { return _stayDuration; }

 protected:
  void UpdateRoomVisual(int visualIndex) override;

 private:
  void OnTick();

  float _stayDuration = 0.0f;
};

}  // namespace Game::Level::Room::RoomState
