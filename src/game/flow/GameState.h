#pragma once

#include "game/framework/State.h"
#include "game/framework/StateManager.h"

namespace Game {

// The top-level states of the game: initialize, load level, play.
class GameState : public State {};

// The state machine of the whole game, installed in the root context at start-up.
class GameStateManager : public StateManager<GameState> {};

}  // namespace Game
