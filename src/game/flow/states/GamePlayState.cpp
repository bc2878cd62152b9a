#include "game/flow/states/GamePlayState.h"

#include <stdexcept>

#include "engine/Engine.h"
#include "game/flow/EntityModule.h"
#include "game/flow/EntityModuleView.h"
#include "game/flow/GameConfig.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameView.h"
#include "game/flow/LevelView.h"
#include "game/framework/Context.h"
#include "game/framework/Inject.h"
#include "game/framework/Injector.h"
#include "game/ui/HudManager.h"
#include "game/ui/huds/GamePlayHudMediator.h"

namespace Game::States {

GamePlayState::GamePlayState() = default;
GamePlayState::~GamePlayState() = default;

const InjectionTable& GamePlayState::InjectionPoints() const {
  static const InjectionTable table = Inject::Points<GamePlayState>(
      GameState::InjectionPoints(), Inject::Private<&GamePlayState::_injector>(),
      Inject::Private<&GamePlayState::_context>(), Inject::Private<&GamePlayState::_gameView>(),
      Inject::Private<&GamePlayState::_hudManager>(), Inject::Private<&GamePlayState::_config>(),
      Inject::Private<&GamePlayState::_levelView>());
  return table;
}

void GamePlayState::Initialize() {
  _gameManager = std::make_unique<GameManager>(*_config);
  _context->Install(_gameManager.get());
  CreateLevelModules();
  _hudManager->ShowAdditional<GamePlayHudMediator>();
}

// The level modules in their fixed order; each is fully initialized before the next one is made, so it
// sees what the modules before it built. Modules join this list as their places are built.
void GamePlayState::CreateLevelModules() {
  AddModule<EntityModule, EntityModuleView>(*_levelView);
}

void GamePlayState::ThrowMissingView(const engine::Component& component, const std::string& viewType) {
  throw std::runtime_error("Level module view " + viewType + " is missing on node \"" +
                           component.node().name() + "\"");
}

void GamePlayState::InjectModule(Module<>& module) {
  _injector->Inject(&module);
}

void GamePlayState::Dispose() {
  for (auto& module : _levelModules) module->Dispose();
  for (auto& module : _levelModules) engine::Engine::Current().DeleteLater(std::move(module));
  _levelModules.clear();
  _hudManager->HideAdditional<GamePlayHudMediator>();
  if (_gameManager != nullptr) {
    _gameManager->Dispose();
    _context->Uninstall(_gameManager.get());
    engine::Engine::Current().DeleteLater(std::move(_gameManager));
  }
}

}  // namespace Game::States
