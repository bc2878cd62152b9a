#pragma once

namespace Game {

struct AreaConfig {
  int Number = 0;
  // Player level needed before the area is offered.
  int TargetLvl = 0;
  int PricePurchase = 0;
};

}  // namespace Game
