/*
 * Drives the two pure amount functions for cash moving between a pile, the wallet and a price,
 * with no scene or stored data. The first test replays each table row as a small simulation: it
 * asks for an amount, applies it to its own source and wallet, and asks again until the answer is
 * 0. The second leaves the table and tries pairs of odd durations and frame times, checking only
 * bounds. The caller does the bookkeeping, so the functions must never return more than the source
 * holds or the wallet can take or give.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "game/economy/cash/CashFlow.h"

namespace Game {
namespace {

constexpr int32_t kMaxWallet = std::numeric_limits<int32_t>::max();
constexpr float k60 = 1.0f / 60.0f;

// One flow followed tick by tick until it moves nothing (or for at most 64 ticks).
struct Flow {
  const char* name;
  bool collect;    // from a pile into the wallet; otherwise from the wallet toward a price
  int64_t source;  // the pile, or the price still owed
  int32_t wallet;
  int32_t minRate;
  float duration;
  float dt;
  std::vector<int64_t> steps;  // the amounts of the first ticks
  bool stops;                  // and nothing moves after them
  int64_t sourceLeft;          // checked when the flow stops
  int32_t walletLeft;
};

// The expected steps follow one rule: a tick moves source * dt / duration cut to a whole number,
// but at least minRate, and never more than is there. With 3000 at 1/60 s over 0.5 s the share is
// a thirtieth: 100, then 2900 / 30 = 96, then 2804 / 30 = 93. With 30 the share is 1, so the
// minimum of 20 applies, and the second tick gets the 10 left.
TEST(CashFlowTest, CollectAndSpendStepByStep) {
  const std::vector<Flow> flows = {
      {"a pile of 30 empties in two ticks", true, 30, 0, 20, 0.5f, k60, {20, 10}, true, 0, 30},
      {"a pile of 35 takes 20 then 15", true, 35, 0, 20, 0.5f, k60, {20, 15}, true, 0, 35},
      {"a large pile shrinks by its share first", true, 3000, 0, 20, 0.5f, k60, {100, 96, 93}, false, 0, 0},
      {"less than one on the pile moves nothing", true, 0, 0, 20, 0.5f, k60, {}, true, 0, 0},
      {"a collect duration of 0 takes the whole pile", true, 5000, 0, 20, 0.0f, k60, {5000}, true, 0, 5000},
      // A frame of 1/16 s makes the share an exact eighth.
      {"a pile above 2^31 drains by its share",
       true,
       6'000'000'000,
       0,
       20,
       0.5f,
       0.0625f,
       {750'000'000},
       false,
       0,
       0},
      {"the wallet stops at INT32_MAX and the rest stays on the pile",
       true,
       3'000'000'000,
       0,
       20,
       0.0f,
       k60,
       {kMaxWallet},
       true,
       3'000'000'000 - int64_t{kMaxWallet},
       kMaxWallet},
      {"a nearly full wallet takes only what fits",
       true,
       100,
       kMaxWallet - 5,
       20,
       0.5f,
       k60,
       {5},
       true,
       95,
       kMaxWallet},
      {"a price of 5 takes 5, not the minimum", false, 5, 100, 20, 0.5f, k60, {5}, true, 0, 95},
      {"a wallet of 7 pays 7 toward 1000", false, 1000, 7, 20, 0.5f, k60, {7}, true, 993, 0},
      {"a large price is paid by its share", false, 3000, 10000, 20, 0.5f, k60, {100, 96, 93}, false, 0, 0},
      {"a spend duration of 0 pays the whole price",
       false,
       1000,
       10000,
       20,
       0.0f,
       k60,
       {1000},
       true,
       0,
       9000},
      {"a spend duration of 0 pays what the wallet holds",
       false,
       1000,
       300,
       20,
       0.0f,
       k60,
       {300},
       true,
       700,
       0},
      {"a frame of no time moves the minimum", false, 50, 1000, 20, 0.5f, 0.0f, {20, 20, 10}, true, 0, 950},
      {"a slow frame cannot take more than is owed", false, 40, 1000, 20, 0.5f, 2.0f, {40}, true, 0, 960},
  };
  for (const Flow& flow : flows) {
    int64_t source = flow.source;
    int32_t wallet = flow.wallet;
    std::vector<int64_t> steps;
    for (int tick = 0; tick < 64; ++tick) {
      // The pile is 64-bit but a price is 32-bit, so the spending rows must keep their source
      // within int32_t for the cast to hold.
      const int64_t amount =
          flow.collect ? CashFlow::CollectAmount(source, wallet, flow.minRate, flow.duration, flow.dt)
                       : CashFlow::SpendAmount(static_cast<int32_t>(source), wallet, flow.minRate,
                                               flow.duration, flow.dt);
      // Zero ends a flow for several reasons: the source is empty, the wallet has nothing to pay
      // with, or it is full while the pile still holds cash.
      if (amount == 0) break;
      ASSERT_GT(amount, 0) << flow.name;
      source -= amount;
      wallet += static_cast<int32_t>(flow.collect ? amount : -amount);
      ASSERT_GE(source, 0) << flow.name;
      ASSERT_GE(wallet, 0) << flow.name;
      steps.push_back(amount);
    }
    if (flow.stops) {
      EXPECT_EQ(steps, flow.steps) << flow.name;
      EXPECT_EQ(source, flow.sourceLeft) << flow.name;
      EXPECT_EQ(wallet, flow.walletLeft) << flow.name;
    } else {
      // Must be a fatal check: with fewer steps than expected, the range built below would run
      // past the end of the vector.
      ASSERT_GE(steps.size(), flow.steps.size()) << flow.name;
      EXPECT_EQ(
          std::vector<int64_t>(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(flow.steps.size())),
          flow.steps)
          << flow.name;
    }
  }
}

// Inputs at the edges of the number types still give a defined amount within what the source holds.
TEST(CashFlowTest, ExtremeInputsStayWithinTheSource) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const int64_t hugePile = std::numeric_limits<int64_t>::max();
  for (float duration : {0.0f, -1.0f, 1e-30f, 0.5f, inf, nan}) {
    for (float dt : {0.0f, 1e-30f, k60, 1e30f, inf, nan}) {
      // With an empty wallet the room is INT32_MAX, far below the pile, so the wallet sets the
      // upper bound here. For the spending call the 1000 in the wallet does. A NaN or an infinite
      // share turned into an integer unchecked would be undefined behaviour in C++, and could show
      // up as a value outside these bounds.
      const int64_t collected = CashFlow::CollectAmount(hugePile, 0, 20, duration, dt);
      EXPECT_GE(collected, 0) << duration << " " << dt;
      EXPECT_LE(collected, kMaxWallet) << duration << " " << dt;
      const int32_t spent = CashFlow::SpendAmount(kMaxWallet, 1000, 20, duration, dt);
      EXPECT_GE(spent, 0) << duration << " " << dt;
      EXPECT_LE(spent, 1000) << duration << " " << dt;
    }
  }
}

}  // namespace
}  // namespace Game
