#pragma once

#include <string>

namespace Game {

// One gym of the gym list.
struct HotelConfig {
  // The gym's hotel number, which is also the build index of its scene.
  int SceneIndex = 0;
  // Name of the picture shown in the gym list and on the splash screen.
  std::string Icon;
  // Name shown in the gym list.
  std::string Label;
};

}  // namespace Game
