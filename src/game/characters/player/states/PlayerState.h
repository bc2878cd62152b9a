#pragma once

#include "game/framework/State.h"

namespace Game {
class GameManager;
class PlayerController;
}  // namespace Game

namespace Game::Level::Player::PlayerState {

// Base of the player's states: each one reaches the player it steers.
class PlayerState : public State {
 public:
  const InjectionTable& InjectionPoints() const override;

 protected:
  // The number of items the player carries now.
  static int CarriedCount(const GameManager& gameManager);

  PlayerController* _player = nullptr;
};

}  // namespace Game::Level::Player::PlayerState
