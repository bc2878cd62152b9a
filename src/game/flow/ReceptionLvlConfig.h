#pragma once

namespace Game {

// One level of the reception; the current entry says how many receptionists work the desk.
struct ReceptionLvlConfig {
  int TargetUpdateProgress = 0;
  int ReceptionistCount = 0;
  int Price = 0;
};

}  // namespace Game
