#pragma once

#include "game/framework/State.h"

namespace Game {
class Timer;
class UnitController;
}  // namespace Game

namespace Game::Level::Unit {
class UnitView;
}

namespace Game::Level::Unit::UnitState {

// Base of the states of customers and receptionists: each reaches the character it steers and the clock.
class UnitState : public State {
 public:
  const InjectionTable& InjectionPoints() const override;

 protected:
  UnitView& View() const;

  UnitController* _unit = nullptr;
  Timer* _timer = nullptr;
};

}  // namespace Game::Level::Unit::UnitState
