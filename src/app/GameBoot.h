#pragma once

namespace engine {
class Engine;
}

namespace app {

// Registers the engine's and the game's component types, reads the build list and loads the main scene
// (build index 0). Content errors propagate as engine::ContentError naming the file.
void BootGame(engine::Engine& engine);

}  // namespace app
