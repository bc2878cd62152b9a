#pragma once

#include "game/characters/player/states/PlayerState.h"

namespace Game {
class GameConfig;
class GameManager;
class GameView;
class Timer;
}  // namespace Game

namespace Game::Level::Player::PlayerState {

// What the player does whenever it is free, idle or walking: each tick it collects from a cash pile it
// stands on, and each second it turns the camera rig to the sector of the nearest place. Its tick
// handler subscribes before the idle or walk state's own, so cash is collected first in every tick.
class PlayerFindEntityState : public PlayerState {
 public:
  const InjectionTable& InjectionPoints() const override;
  void Initialize() override;

 protected:
  virtual void OnSecondTick();

  Timer* _timer = nullptr;
  GameManager* _gameManager = nullptr;
  GameView* _gameView = nullptr;
  GameConfig* _config = nullptr;

 private:
  void OnFindEntityTick();
};

}  // namespace Game::Level::Player::PlayerState
