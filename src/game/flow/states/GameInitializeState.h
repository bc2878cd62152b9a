#pragma once

#include "game/flow/GameConfig.h"
#include "game/flow/GameState.h"

namespace Game {
class Context;
}

namespace Game::States {

// The first state: makes the configuration available to everything, then loads the current gym.
class GameInitializeState : public GameState {
 public:
  const InjectionTable& InjectionPoints() const override;
  void Initialize() override;

 private:
  GameStateManager* _gameStateManager = nullptr;
  Context* _context = nullptr;
  // The configuration installed in the root context; it lives as long as this cached state.
  GameConfig _config;
};

}  // namespace Game::States
