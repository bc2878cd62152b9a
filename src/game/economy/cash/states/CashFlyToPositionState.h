#pragma once

#include <glm/glm.hpp>

#include "game/economy/cash/states/CashState.h"

namespace Game {
class Timer;
}

namespace Game::Level::Cash::States {

// Flies the note from where it is to a fixed position, lands it exactly there and runs OnEnd.
class CashFlyToPositionState : public CashState {
 public:
  explicit CashFlyToPositionState(const glm::vec3& endPosition) : _endPosition(endPosition) {}

  const InjectionTable& InjectionPoints() const override;
  void Initialize() override;

 protected:
  virtual void OnEnd() = 0;

 private:
  void OnTICK();

  Timer* _timer = nullptr;
  glm::vec3 _startPosition{0.0f};
  glm::vec3 _endPosition;
  float _timeElapsed = 0.0f;
};

}  // namespace Game::Level::Cash::States
