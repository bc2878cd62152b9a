#pragma once

namespace Game {

class AreaController;
class GameModel;

// Whether an area of the gym being played is bought. The stored key is the one truth: every area's
// purchase writes it before anyone hears of it, and it reads the same before the area's controller is
// built or when a gym has no such area (area 1 counts as bought from the first start).
struct AreaPurchase {
  static bool IsBought(const GameModel& game, int area);
  // Whether the area AREA_PURCHASED names is area number `area`.
  static bool Is(const AreaController* bought, int area);
};

}  // namespace Game
