#include "app/GameBoot.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/SceneManager.h"
#include "game/GameComponents.h"
#include "game/flow/GameConfig.h"

namespace app {
namespace {

// Builds every scene of the build list once and reads the configuration, so a broken content file stops
// the start with its name instead of failing later in the middle of play.
void CheckContent(engine::SceneManager& scenes) {
  for (int32_t index = 0; index < scenes.sceneCountInBuildSettings(); ++index)
    engine::SceneLoader::LoadSceneFile(scenes.GetSceneByBuildIndex(index).path());
  Game::GameConfig::Load();
}

}  // namespace

void BootGame(engine::Engine& engine, const std::optional<std::vector<std::string>>& buildList,
              int32_t startScene) {
  engine::RegisterEngineComponents();
  Game::RegisterGameComponents();
  auto& scenes = engine.sceneManager();
  scenes.SetSceneBuilder([](const std::string& path) { return engine::SceneLoader::LoadSceneFile(path); });
  if (buildList) {
    scenes.SetBuildList(*buildList);
  } else {
    scenes.LoadBuildList();
  }
  CheckContent(scenes);
  scenes.LoadScene(startScene, engine::LoadSceneMode::Single);
}

}  // namespace app
