#pragma once

#include <glm/glm.hpp>

#include "game/economy/inventory/states/InventoryState.h"

namespace Game {
class Timer;
}

namespace Game::Level::Inventory::States {

// Flies the item in a straight line from where it is to a fixed point over flyTime seconds (a positive
// time: the callers pass a countdown that is still running). Once within reach of the end it lands
// exactly there, drops its ribbon and asks to be taken away, so a flight lasts flyTime plus at most a
// tick.
class InventoryFlyState : public InventoryState {
 public:
  static constexpr float _arrivalDistance = 0.05f;

  InventoryFlyState(const glm::vec3& endPosition, float flyTime)
      : _endPosition(endPosition), _flyTime(flyTime) {}

  const InjectionTable& InjectionPoints() const override;
  void Initialize() override;

 private:
  void OnTick();

  Timer* _timer = nullptr;
  glm::vec3 _endPosition;
  glm::vec3 _startPosition{0.0f};
  float _flyTime;
  float _timeElapsed = 0.0f;
};

}  // namespace Game::Level::Inventory::States
