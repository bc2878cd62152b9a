#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/ContentCheck.h"

namespace engine {
class Engine;
}

namespace app {

// The build indices a start can begin at: the shell's loader scene, which hands over to the main scene,
// or the main scene itself (tests of the game skip the logo and the loading gauge).
constexpr int32_t kMainSceneIndex = 0;
constexpr int32_t kLoaderSceneIndex = 1;

// Registers the engine's and the game's component types, takes the build list (from content/build.json
// unless one is given) and checks the content at the given level. Content errors propagate as
// engine::ContentError naming the file.
void PrepareGame(engine::Engine& engine, const std::optional<std::vector<std::string>>& buildList,
                 ContentCheck::Level check);
// Loads the start scene: the loader in a real start, the main scene where tests skip the shell.
void StartGame(engine::Engine& engine, int32_t startScene = kMainSceneIndex);

// PrepareGame with the readable-content check, then StartGame.
void BootGame(engine::Engine& engine, const std::optional<std::vector<std::string>>& buildList = std::nullopt,
              int32_t startScene = kMainSceneIndex);

}  // namespace app
