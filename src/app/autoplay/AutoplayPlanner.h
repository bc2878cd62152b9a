#pragma once

#include <string>
#include <vector>

#include "app/autoplay/AutoplayGoal.h"
#include "app/autoplay/AutoplayWorld.h"

namespace app {

// The autoplay player's choices, all read off the dump: collect piles, serve the desk while customers
// wait, clean used machines, carry towels to cabins that wait, buy or upgrade what the wallet pays
// (cheapest first), and take a bought elevator on to the next gym.
class AutoplayPlanner {
 public:
  // Every goal there is now, best first: by kind, then (within a kind) the cheapest or nearest.
  static std::vector<AutoplayGoal> Goals(const AutoplayWorld& world, bool elevatorWanted);

  // Places that can be bought or upgraded now, cheapest first (what is locked or waits for a level is
  // left out).
  static std::vector<const AutoplayWorld::Place*> Offers(const AutoplayWorld& world);
};

}  // namespace app
