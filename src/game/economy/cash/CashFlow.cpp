#include "game/economy/cash/CashFlow.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Game {

int64_t CashFlow::TickShare(int64_t amount, float duration, float dt) {
  // Written as a negated test so that a NaN duration also takes this branch.
  if (!(duration > 0.0f)) return amount;
  if (!(dt > 0.0f)) return 0;
  // For example, 100 over 2 s with dt 0.25 gives 100 / 8 = 12.5, truncated to 12.
  const double share =
      static_cast<double>(amount) / (static_cast<double>(duration) / static_cast<double>(dt));
  // Clamp before narrowing: a double beyond the int64 range has no defined conversion.
  constexpr double kLimit = 9.2e18;
  return static_cast<int64_t>(std::trunc(std::clamp(share, -kLimit, kLimit)));
}

int64_t CashFlow::CollectAmount(int64_t pile, int32_t wallet, int32_t minRate, float duration, float dt) {
  if (pile < 1) return 0;
  int64_t amount = std::max<int64_t>(TickShare(pile, duration, dt), minRate);
  amount = std::min(amount, pile);
  // The wallet is 32 bits: it stops full, on purpose, and the rest stays on the pile instead of wrapping.
  const int64_t room = int64_t{std::numeric_limits<int32_t>::max()} - wallet;
  return std::max<int64_t>(0, std::min(amount, room));
}

int32_t CashFlow::SpendAmount(int32_t price, int32_t wallet, int32_t minRate, float duration, float dt) {
  if (wallet < 1 || price < 1) return 0;
  int64_t amount = std::max<int64_t>(TickShare(price, duration, dt), minRate);
  amount = std::min<int64_t>({amount, wallet, price});
  return static_cast<int32_t>(amount);
}

}  // namespace Game
