#pragma once

#include <cstdint>
#include <vector>

namespace Game {

class GameModel;
class GuidePlaces;

// Tells what happened in the gym since the last look that finishes a first step. Each look compares the
// gym with the one before; the first look only takes its measure, so what a gym holds when it loads
// (a stored pile, a bought room) finishes nothing.
class GuideWatch {
 public:
  struct Changes {
    bool checkedIn = false;  // a desk's countdown ran out, or the reception's pile grew
    bool machineCleaned = false;
    bool pileCollected = false;
    bool placeBought = false;
    bool postWorkoutRoomBought = false;
    bool placeUpgraded = false;
    bool towelHandedOver = false;
  };

  Changes Look(const GuidePlaces& places, const GameModel& game);

 private:
  struct Measure {
    std::vector<bool> desksCounting;
    std::vector<bool> machinesDirty;
    std::vector<int64_t> pileCash;
    std::vector<bool> placesBought;
    std::vector<int32_t> placeLevels;
    int64_t receptionCash = 0;
    int32_t towelsCarried = 0;
  };

  static void Take(const GuidePlaces& places, const GameModel& game, Measure& measure);

  Measure _last;
  Measure _now;
  bool _measured = false;
};

}  // namespace Game
