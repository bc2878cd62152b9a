/*
 * Brings the game up in two steps: PrepareGame sets the scene manager up and checks the content,
 * and StartGame loads the first scene. They are separate because GameRun runs the first on a
 * worker thread while the window opens, and the second only once that has succeeded.
 */
#include "app/GameBoot.h"

#include "engine/core/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "game/GameComponents.h"

namespace app {

void PrepareGame(engine::Engine& engine, const std::optional<std::vector<std::string>>& buildList,
                 ContentCheck::Level check) {
  // Both registrations come before ContentCheck, which already builds scenes with these
  // components.
  engine::RegisterEngineComponents();
  Game::RegisterGameComponents();
  auto& scenes = engine.sceneManager();
  scenes.SetSceneBuilder([](const std::string& path) { return engine::SceneLoader::LoadSceneFile(path); });
  if (buildList) {
    scenes.SetBuildList(*buildList);
  } else {
    scenes.LoadBuildList();
  }
  ContentCheck::Run(scenes, check);
}

void StartGame(engine::Engine& engine, int32_t startScene) {
  engine.sceneManager().LoadScene(startScene, engine::LoadSceneMode::Single);
}

// If the check throws, StartGame is not reached and no scene is started.
void BootGame(engine::Engine& engine, const std::optional<std::vector<std::string>>& buildList,
              int32_t startScene) {
  PrepareGame(engine, buildList, ContentCheck::Level::Readable);
  StartGame(engine, startScene);
}

}  // namespace app
