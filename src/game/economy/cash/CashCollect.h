#pragma once

#include <cstdint>

namespace Game {

class EntityModel;
class GameConfig;
class GameManager;

// The collecting step, run once per tick while the player is within a cash pile's spot. Each step takes
// the share frame time / cashCollectDuration of the pile, at least minCashCollectRate, never more than the
// pile holds; the wallet fills up to INT32_MAX and whatever does not fit stays on the pile.
class CashCollect {
 public:
  static constexpr float kSoundWindow = 0.8f;

  explicit CashCollect(const GameConfig& config);
  CashCollect(int32_t minCashCollectRate, float cashCollectDuration);

  // One step from the place's pile into the wallet. The pile is stored and the place model marked changed
  // (its pile redraws), then the wallet is saved and marked changed. Returns the amount moved.
  int64_t Step(GameManager& gameManager, EntityModel& place) const;

 private:
  int32_t _minCashCollectRate;
  float _cashCollectDuration;
};

}  // namespace Game
