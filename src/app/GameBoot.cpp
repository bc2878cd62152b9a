#include "app/GameBoot.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/SceneLoader.h"
#include "engine/SceneManager.h"
#include "game/GameComponents.h"

namespace app {

void BootGame(engine::Engine& engine, const std::optional<std::vector<std::string>>& buildList) {
  engine::RegisterEngineComponents();
  Game::RegisterGameComponents();
  auto& scenes = engine.sceneManager();
  scenes.SetSceneBuilder([](const std::string& path) { return engine::SceneLoader::LoadSceneFile(path); });
  if (buildList) {
    scenes.SetBuildList(*buildList);
  } else {
    scenes.LoadBuildList();
  }
  scenes.LoadScene(0, engine::LoadSceneMode::Single);
}

}  // namespace app
