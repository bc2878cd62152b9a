#pragma once

#include <vector>

#include "game/flow/ReceptionLvlConfig.h"

namespace Game {

struct ReceptionConfig {
  // Cash per customer served at the desk.
  int EntranceFee = 1;
  // Level k is entry k; never empty.
  std::vector<ReceptionLvlConfig> Lvls;
};

}  // namespace Game
