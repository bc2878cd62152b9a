#pragma once

#include "game/framework/State.h"

namespace Game {
class GameConfig;
class GameManager;
class RoomController;
class Timer;
}  // namespace Game

namespace Game::Level::Room::RoomState {

// Base of a workout room's states: each reaches its room, the clock, the game manager and the tuning.
class RoomState : public State {
 public:
  const InjectionTable& InjectionPoints() const override;

 protected:
  // Shows or hides the room's price label.
  void ShowHud(bool value) const;
  // The player waits until it walks again, so a completed spot is not worked twice.
  void PausePlayer() const;
  // A room that is not bought has no outside walls of its own.
  void HideOutsideWalls() const;
  // The buy/upgrade spot shows while it can be worked or once the room is bought; the cash pile only
  // once the room is bought.
  void ShowSpots(bool buyUpdate, bool cashPile) const;

  RoomController* _room = nullptr;
  Timer* _timer = nullptr;
  GameManager* _gameManager = nullptr;
  GameConfig* _gameConfig = nullptr;
};

}  // namespace Game::Level::Room::RoomState
