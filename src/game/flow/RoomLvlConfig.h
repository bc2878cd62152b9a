#pragma once

namespace Game {

// One level of a workout room. Entry k of the room's levels is level k: the next level's entry gives the
// upgrade's target and price, the current one the cleaning time.
struct RoomLvlConfig {
  int TargetUpdateProgress = 0;
  // Seconds to clean the used machine.
  float CleaningTime = 1.0f;
  int Price = 50;
};

}  // namespace Game
