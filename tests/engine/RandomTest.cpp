/*
 * Checks that Random repeats a sequence from its seed and keeps to its bounds. Random is used
 * through static calls, so its generator state outlives a test; each test therefore seeds first
 * and does not depend on what ran before it. The sequence is compared with itself and with
 * std::mt19937, then the integer and float ranges are sampled for coverage and limits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <random>
#include <set>
#include <vector>

#include "engine/core/Random.h"

namespace engine {
namespace {

// Interleaves the three kinds of draw, so 50 rounds compare 150 values and a change in how much of
// the sequence one kind consumes shifts the rest.
std::vector<float> Draw(uint32_t seed, int count) {
  Random::Seed(seed);
  std::vector<float> values;
  for (int i = 0; i < count; ++i) {
    values.push_back(Random::Value());
    values.push_back(static_cast<float>(Random::Range(-5, 5)));
    values.push_back(Random::Range(2.0f, 3.0f));
  }
  return values;
}

TEST(RandomTest, SameSeedGivesSameSequenceAndOtherSeedsDiffer) {
  EXPECT_EQ(Draw(7, 50), Draw(7, 50));
  EXPECT_NE(Draw(7, 50), Draw(8, 50));
}

// The mapping from the Mersenne Twister's standard-defined output is pinned, so a run recorded with one
// standard library replays identically with another.
TEST(RandomTest, ValueIsTheTop24BitsOfTheStandardTwister) {
  std::mt19937 reference(12345u);
  Random::Seed(12345u);
  for (int i = 0; i < 100; ++i) {
    // The shift leaves 0 to 16777215 (2^24 - 1), so dividing by that number makes 1.0 reachable:
    // 0xFFFFFFFF gives exactly 1.
    const double expected = static_cast<double>(reference() >> 8) / 16777215.0;
    ASSERT_EQ(Random::Value(), static_cast<float>(expected)) << "draw " << i;
  }
}

TEST(RandomTest, IntRangeCoversEveryValueAndStaysInBounds) {
  Random::Seed(99);
  std::set<int32_t> seen;
  for (int i = 0; i < 2000; ++i) {
    const int32_t value = Random::Range(-3, 4);
    ASSERT_GE(value, -3);
    ASSERT_LT(value, 4);
    seen.insert(value);
  }
  EXPECT_EQ(seen.size(), 7u);
}

TEST(RandomTest, IntRangeEdges) {
  Random::Seed(1);
  // An empty or reversed range gives back the first argument.
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 2), 5);
  EXPECT_EQ(Random::Range(5, 6), 5);
  for (int i = 0; i < 1000; ++i) {
    // The span, 4294967295, does not fit in int32_t, so a signed max - min would overflow.
    const int32_t wide = Random::Range(INT32_MIN, INT32_MAX);
    ASSERT_LT(wide, INT32_MAX);
  }
}

TEST(RandomTest, FloatValuesStayInBounds) {
  Random::Seed(3);
  float lowest = 1.0f;
  float highest = 0.0f;
  for (int i = 0; i < 5000; ++i) {
    const float value = Random::Value();
    ASSERT_GE(value, 0.0f);
    ASSERT_LE(value, 1.0f);
    lowest = std::min(lowest, value);
    highest = std::max(highest, value);
    const float ranged = Random::Range(-2.5f, 7.5f);
    ASSERT_GE(ranged, -2.5f);
    ASSERT_LE(ranged, 7.5f);
  }
  // Spread over the whole interval, not bunched in one part of it.
  EXPECT_LT(lowest, 0.01f);
  EXPECT_GT(highest, 0.99f);
}

}  // namespace
}  // namespace engine
