#pragma once

#include <cstdint>

namespace Game {

// How much cash one tick moves. Each tick takes the share dt / duration of what is left, but at least
// the minimum rate, and never more than the source holds, the wallet can take, or the price still owes.
// Computed in double and 64-bit integers, so every input has a defined result: a duration of 0 (or
// less) moves the whole amount at once.
class CashFlow {
 public:
  // The share of amount for one tick, truncated toward zero.
  static int64_t TickShare(int64_t amount, float duration, float dt);
  // From a pile into the wallet: the wallet stops at INT32_MAX and the rest stays on the pile.
  static int64_t CollectAmount(int64_t pile, int32_t wallet, int32_t minRate, float duration, float dt);
  // From the wallet toward a price: no step takes more than the price still owes.
  static int32_t SpendAmount(int32_t price, int32_t wallet, int32_t minRate, float duration, float dt);
};

}  // namespace Game
