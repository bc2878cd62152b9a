/*
 * Gives static code one shared instance to run routines on, creating it at the first request if no
 * scene has.
 */
#include "game/shell/KSystem.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/flow/Log.h"

void KSystem::Register() {
  engine::ComponentRegistry::Instance().Register<KSystem>("KSystem");
}

engine::RoutineHandle KSystem::StartRoutine(engine::Routine routine) {
  // Relies on AddComponent running Awake before it returns, as Awake is what sets _instance.
  if (!_instance)
    engine::SceneManager::Instance().persistentScene().CreateRoot("KSystem")->AddComponent<KSystem>();
  // The qualified name reaches the base class's method; the static one here hides it and would
  // call itself.
  return _instance->RoutineRunner::StartRoutine(std::move(routine));
}

void KSystem::Awake() {
  if (_instance && _instance != this) {
    Game::Log::Warning("Multiple KSystem instance exist!");
    engine::Engine::Current().Destroy(this);
    return;
  }
  _instance = this;
  engine::SceneManager::Instance().DontDestroyOnLoad(&node());
}

void KSystem::OnDestroy() {
  // A duplicate being destroyed must not clear the pointer to the real instance.
  if (_instance == this) _instance = nullptr;
}
