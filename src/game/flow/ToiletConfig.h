#pragma once

#include "game/flow/EntityConfig.h"

namespace Game {

// A post-workout room (WC, shower or changing room).
struct ToiletConfig : EntityConfig {
  int PricePurchase = 0;
  int TargetPurchaseProgress = 0;
  int PurchaseProgressReward = 0;
  int StayFee = 0;
  float StayDuration = 3.0f;
};

}  // namespace Game
