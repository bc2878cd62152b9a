#pragma once

#include <glm/glm.hpp>

#include "game/economy/cash/states/CashState.h"

namespace Game {
class GameManager;
class Timer;
}  // namespace Game

namespace Game::Level::Cash::States {

// From a pile into the player, following the player's aim point as it moves; then the note is taken away.
class CashFlyToPlayerState : public CashState {
 public:
  const InjectionTable& InjectionPoints() const override;
  void Initialize() override;

 private:
  void OnTICK();

  GameManager* _gameManager = nullptr;
  Timer* _timer = nullptr;
  glm::vec3 _startPosition{0.0f};
  float _timeElapsed = 0.0f;
};

}  // namespace Game::Level::Cash::States
