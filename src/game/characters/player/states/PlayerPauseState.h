#pragma once

#include "game/characters/player/states/PlayerState.h"

namespace Game {
class GameManager;
class GameView;
class Timer;
}  // namespace Game

namespace Game::Level::Player::PlayerState {

// Waiting after a purchase or a closed screen: nothing is searched or collected until the joystick is
// held, so a spot that just completed is not entered again before the player walks off.
class PlayerPauseState : public PlayerState {
 public:
  const InjectionTable& InjectionPoints() const override;
  void Initialize() override;

 protected:
  GameView* _gameView = nullptr;
  Timer* _timer = nullptr;
  GameManager* _gameManager = nullptr;

 private:
  void OnPauseTick();
};

}  // namespace Game::Level::Player::PlayerState
