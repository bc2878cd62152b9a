/*
 * Plain settings of a utility: its area and its purchase progress target.
 */
#pragma once

namespace Game {

struct UtilityConfig {
  int Area = 0;
  int TargetPurchaseProgress = 0;
};

}  // namespace Game
