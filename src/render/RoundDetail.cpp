#include "render/RoundDetail.h"

#include <cmath>

namespace render {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kMostPixelsOff = 0.5f;

}  // namespace

int RoundDetail::For(float radiusPixels) {
  for (int level = 0; level < kFinest; ++level) {
    // A polygon of n sides through the circle falls short of it by r (1 - cos(pi / n)) mid-side; the
    // rings halve a turn as finely as the segments cut a whole one.
    const Level& cut = kLevels[level];
    const float aroundGap = 1.0f - std::cos(kPi / static_cast<float>(cut.segments));
    const float alongGap = 1.0f - std::cos(kPi / (2.0f * static_cast<float>(cut.rings)));
    if (radiusPixels * std::fmax(aroundGap, alongGap) <= kMostPixelsOff) return level;
  }
  return kFinest;
}

}  // namespace render
