#pragma once

namespace Game {

// One level of a cleaner; the current entry gives its walking speed.
struct CleanerLvlConfig {
  int TargetUpdateProgress = 0;
  int Price = 0;
  float Speed = 0.0f;
};

}  // namespace Game
