#pragma once

#include "game/framework/State.h"

namespace Game {
class GameManager;
class UtilityController;
}  // namespace Game

namespace Game::Level::Utility::UtilityState {

// Base of a utility station's states: the station and the game manager, injected from the station's
// context.
class UtilityState : public State {
 public:
  const InjectionTable& InjectionPoints() const override;

 protected:
  // Whether the station is there: its area bought and the gym's progress at its target.
  bool IsPurchasable(int progress) const;

  UtilityController* _utility = nullptr;
  GameManager* _gameManager = nullptr;
};

}  // namespace Game::Level::Utility::UtilityState
