#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/ContentCheck.h"

namespace engine {
class Engine;
}

namespace app {

// Registers the engine's and the game's component types, takes the build list (from content/build.json
// unless one is given) and checks the content at the given level. Content errors propagate as
// engine::ContentError naming the file.
void PrepareGame(engine::Engine& engine, const std::optional<std::vector<std::string>>& buildList,
                 ContentCheck::Level check);
// Loads the main scene (build index 0), which starts the game.
void StartGame(engine::Engine& engine);

// PrepareGame with the readable-content check, then StartGame.
void BootGame(engine::Engine& engine,
              const std::optional<std::vector<std::string>>& buildList = std::nullopt);

}  // namespace app
