#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace app {

// Registers the engine's and the game's component types, takes the build list (from content/build.json
// unless one is given) and loads the main scene (build index 0). Content errors propagate as
// engine::ContentError naming the file.
void BootGame(engine::Engine& engine,
              const std::optional<std::vector<std::string>>& buildList = std::nullopt);

}  // namespace app
