#pragma once

#include <vector>

#include "game/flow/CleanerLvlConfig.h"
#include "game/flow/EntityConfig.h"

namespace Game {

struct CleanerConfig : EntityConfig {
  int PricePurchase = 0;
  int TargetPurchaseProgress = 0;
  // Level k is entry k; never empty.
  std::vector<CleanerLvlConfig> Lvls;
};

}  // namespace Game
