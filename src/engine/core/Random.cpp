#include "engine/core/Random.h"

#include <random>

namespace engine {
namespace {

std::mt19937& Generator() {
  static std::mt19937 generator(0u);
  return generator;
}

}  // namespace

void Random::Seed(uint32_t seed) {
  Generator().seed(seed);
}

float Random::Value() {
  // The top 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 makes 1 reachable.
  constexpr double kMax24 = 16777215.0;
  const uint32_t bits = Generator()() >> 8;
  return static_cast<float>(static_cast<double>(bits) / kMax24);
}

float Random::Range(float min, float max) {
  return min + (max - min) * Value();
}

int32_t Random::Range(int32_t minInclusive, int32_t maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  // Rejects the top sliver of the 32-bit output that would make low values more likely than high ones.
  const uint64_t limit = (uint64_t{1} << 32) - (uint64_t{1} << 32) % span;
  uint64_t draw = Generator()();
  while (draw >= limit) draw = Generator()();
  return static_cast<int32_t>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(draw % span));
}

}  // namespace engine
