/*
 * Loads the configuration, shares it through the root context and moves on to loading the level.
 */
#include "game/flow/states/GameInitializeState.h"

#include <memory>

#include "game/flow/states/GameLoadLevelState.h"
#include "game/framework/Context.h"
#include "game/framework/Inject.h"

namespace Game::States {

const InjectionTable& GameInitializeState::InjectionPoints() const {
  static const InjectionTable table = Inject::Points<GameInitializeState>(
      GameState::InjectionPoints(), Inject::Private<&GameInitializeState::_gameStateManager>(),
      Inject::Private<&GameInitializeState::_context>());
  return table;
}

void GameInitializeState::Initialize() {
  _config = GameConfig::Load();
  // The context is given the member's address, not a temporary's. This comes before the switch
  // because the next state has the configuration injected.
  _context->Install(&_config);
  _context->ApplyInstall();
  _gameStateManager->SwitchToState(std::make_unique<GameLoadLevelState>());
}

}  // namespace Game::States
