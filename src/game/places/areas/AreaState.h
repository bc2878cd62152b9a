#pragma once

#include "game/framework/State.h"

namespace Game {
class AreaController;
class GameManager;
class Timer;
}  // namespace Game

namespace Game::Level::Area::AreaState {

// Base of an area's states: the area, the frame timer and the game manager (every area state uses
// it), injected from the area's context.
class AreaState : public State {
 public:
  const InjectionTable& InjectionPoints() const override;

 protected:
  AreaController* _area = nullptr;
  Timer* _timer = nullptr;
  GameManager* _gameManager = nullptr;
};

}  // namespace Game::Level::Area::AreaState
