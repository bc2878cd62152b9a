#pragma once

namespace Game {

struct ElevatorConfig {
  // The area that must be bought first.
  int Area = 0;
  int PricePurchase = 0;
};

}  // namespace Game
