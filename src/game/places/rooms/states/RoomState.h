#pragma once

#include "game/places/entity/PlaceState.h"

namespace Game {
class RoomController;
}  // namespace Game

namespace Game::Level::Room::RoomState {

// Base of a workout room's states: each reaches its room, besides what every place's state has.
class RoomState : public PlaceState<RoomController> {
 public:
  const InjectionTable& InjectionPoints() const override;

 protected:
  RoomController& Place() const override;

  // A room that is not bought has no outside walls of its own.
  void HideOutsideWalls() const;
  // The buy/upgrade spot shows while it can be worked or once the room is bought; the cash pile only
  // once the room is bought.
  void ShowSpots(bool buyUpdate, bool cashPile) const;

  RoomController* _room = nullptr;
};

}  // namespace Game::Level::Room::RoomState
