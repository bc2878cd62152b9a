#pragma once

#include <vector>

#include "game/flow/EntityConfig.h"
#include "game/flow/RoomLvlConfig.h"

namespace Game {

// A workout room.
struct RoomConfig : EntityConfig {
  int PricePurchase = 0;
  int TargetPurchaseProgress = 0;
  int PurchaseProgressReward = 0;
  int UpdateProgressReward = 0;
  // Cash a customer leaves on the pile per visit.
  int StayFee = 2;
  float StayDuration = 3.0f;
  // Seconds left of a stay below which the customer turns muscular and the machine loops.
  float DurationTillLeave = 1.5f;
  // Level k is entry k; never empty.
  std::vector<RoomLvlConfig> Lvls;
};

}  // namespace Game
