/*
 * Tries the content out by loading it: the scenes of the build list in order, then GameConfig,
 * with an exception at the first problem. The Playable level adds its own checks before, during
 * and after that pass, while Readable is content if everything loads. A scene's nodes are dropped
 * at the end of its turn in the loop, so nothing here becomes part of the running game.
 */
#include "app/ContentCheck.h"

#include <string>

#include "engine/scene/ContentError.h"
#include "engine/scene/Node.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "game/flow/GameConfig.h"
#include "game/flow/LevelView.h"
#include "game/shell/BuildSetting.h"

namespace app {
namespace {

// Build index 0 is the main scene, 1 the loader; every later index is a gym, whose number it is.
constexpr int32_t kFirstGymIndex = 2;

// Indices 0 and 1 are taken by the main scene and the loader, so a count of 2 is still refused and
// 3 is the least that passes.
void RequireAGym(const engine::SceneManager& scenes) {
  const int32_t count = scenes.sceneCountInBuildSettings();
  if (count > kFirstGymIndex) return;
  throw engine::ContentError((engine::Resources::ContentRoot() / "build.json").string() +
                             ": field \"scenes\": lists " + std::to_string(count) +
                             " scenes; the game needs the main scene, the loader scene and at least one gym");
}

void RequireLevelView(const std::string& path, const std::vector<std::unique_ptr<engine::Node>>& roots) {
  // The load-level state looks for it on the gym's root nodes only.
  for (const auto& root : roots)
    if (root->GetComponent<Game::LevelView>() != nullptr) return;
  throw engine::ContentError(path + ": no root node has a LevelView component (every gym scene needs one)");
}

// With 5 scenes in the build list the gyms are 2 to 4: a SceneIndex of 1 (the loader) or 5 (past
// the end) is refused.
void RequireGymsOfTheBuildList(const Game::GameConfig& config, int32_t sceneCount) {
  for (size_t i = 0; i < config.Hotels.size(); ++i) {
    const int32_t index = config.Hotels[i].SceneIndex;
    if (index >= kFirstGymIndex && index < sceneCount) continue;
    throw engine::ContentError("GameConfig.json: field \"Hotels[" + std::to_string(i) +
                               "].SceneIndex\": " + std::to_string(index) +
                               " is not a gym scene of the build list (" + std::to_string(kFirstGymIndex) +
                               " to " + std::to_string(sceneCount - 1) + ")");
  }
}

}  // namespace

void ContentCheck::Run(engine::SceneManager& scenes, Level level) {
  const bool playable = level == Level::Playable;
  // Comes before the loop so that a list that is too short is refused without loading a scene.
  if (playable) RequireAGym(scenes);
  const int32_t count = scenes.sceneCountInBuildSettings();
  for (int32_t index = 0; index < count; ++index) {
    const std::string& path = scenes.GetSceneByBuildIndex(index).path();
    const auto roots = engine::SceneLoader::LoadSceneFile(path);
    if (playable && index >= kFirstGymIndex) RequireLevelView(path, roots);
  }
  // Read at both levels, so the early return for Readable has to stay below it.
  const Game::GameConfig& config = Game::GameConfig::Load();
  if (!playable) return;
  RequireGymsOfTheBuildList(config, count);
  BuildSetting::Instance();
}

}  // namespace app
