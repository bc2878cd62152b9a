#pragma once

#include <cstdint>

namespace engine {

// The one random generator of the engine and the game: a Mersenne Twister seeded by Seed (0 until then).
// The mapping from its raw output to floats and ranges is ours, not the standard library's distributions,
// whose results differ between standard libraries: the same seed gives the same run everywhere.
class Random {
 public:
  static void Seed(uint32_t seed);
  // Uniform in [0, 1], both ends included.
  static float Value();
  // Uniform between min and max, both ends included (min + (max - min) * Value()).
  static float Range(float min, float max);
  // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int32_t Range(int32_t minInclusive, int32_t maxExclusive);
};

}  // namespace engine
