/*
 * Each start-up builds one Services set, fills the context from it and enters the first state,
 * while the raw _timer and _context pointers only borrow from that set. The engine's three update
 * callbacks forward to the timer and do nothing while _timer is null. Disposing runs state manager
 * first, then context; freeing the objects is a separate, later step.
 */
#include "game/flow/GameStartBehaviour.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "game/flow/GameState.h"
#include "game/flow/Timer.h"
#include "game/flow/states/GameInitializeState.h"
#include "game/framework/Injector.h"
#include "game/ui/HudManager.h"

namespace Game {

// Members are destroyed bottom to top, so the context outlives the injector that holds a pointer
// to it.
struct GameStartBehaviour::Services {
  std::unique_ptr<Timer> timer;
  std::unique_ptr<Game::Context> context;
  std::unique_ptr<Injector> injector;
  std::unique_ptr<GameStateManager> gameStateManager;
  std::unique_ptr<HudManager> hudManager;
};

GameStartBehaviour::GameStartBehaviour() = default;
// Defined here because unique_ptr needs the complete Services type to delete it.
GameStartBehaviour::~GameStartBehaviour() = default;

Timer* GameStartBehaviour::GetTimer() const {
  return _timer;
}

void GameStartBehaviour::OnStart() {
  StartUp();
}

void GameStartBehaviour::StartUp() {
  auto services = std::make_unique<Services>();
  services->timer = std::make_unique<Timer>();
  _timer = services->timer.get();

  engine::Application::SetTargetFrameRate(60);
  engine::Application::SetVSyncCount(0);
  engine::Application::SetRunInBackground(true);

  services->context = std::make_unique<Game::Context>();
  Game::Context& context = *services->context;
  services->injector = std::make_unique<Injector>(&context);
  services->gameStateManager = std::make_unique<GameStateManager>();
  services->hudManager = std::make_unique<HudManager>();
  context.Install(services->injector.get(), services->gameStateManager.get(), services->hudManager.get());
  for (const auto& component : node().components()) context.Install(component.get());
  context.Install(_timer);
  // Applied once everything above is installed, and before the first state is entered.
  context.ApplyInstall();

  GameStateManager* gameStateManager = services->gameStateManager.get();
  // Ownership moves to the member before the switch, so DisposeServices already finds this set if
  // the first state triggers it.
  _services = std::move(services);
  gameStateManager->SwitchToState<States::GameInitializeState>();
  _context = &context;
}

void GameStartBehaviour::Update() {
  if (_timer != nullptr) _timer->Tick();
}

void GameStartBehaviour::LateUpdate() {
  if (_timer != nullptr) _timer->PostTick();
}

void GameStartBehaviour::FixedUpdate() {
  if (_timer != nullptr) _timer->FixedTick();
}

void GameStartBehaviour::DisposeServices() {
  if (_services == nullptr) return;
  _services->gameStateManager->Dispose();
  _services->context->Dispose();
}

void GameStartBehaviour::Reload() {
  if (_services != nullptr) {
    DisposeServices();
    // Disposed but not yet freed: the caller of Reload may itself be running inside one of these
    // objects.
    engine::Engine::Current().DeleteLater(std::move(_services));
  }
  _timer = nullptr;
  _context = nullptr;
  StartUp();
}

void GameStartBehaviour::OnReleaseResources() {
  DisposeServices();
  _timer = nullptr;
  _context = nullptr;
}

void GameStartBehaviour::Register() {
  engine::ComponentRegistry::Instance().Register<GameStartBehaviour>("GameStartBehaviour");
}

}  // namespace Game
