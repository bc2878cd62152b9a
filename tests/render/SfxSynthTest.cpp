// The window backend's made sound effects; only builds that have the backend compile it.
#ifdef GYMKEEPER_HAS_WINDOW

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "render/SfxSynth.h"

namespace render {
namespace {

constexpr int kRate = 44100;

// How alike two sounds are: 1 for the same waveform, near 0 for unrelated ones.
double Similarity(const std::vector<float>& a, const std::vector<float>& b) {
  // Only the stretch both sounds have is compared, so the longer one's tail enters none of the
  // sums.
  const size_t n = std::min(a.size(), b.size());
  double ab = 0.0, aa = 0.0, bb = 0.0;
  for (size_t i = 0; i < n; ++i) {
    ab += static_cast<double>(a[i]) * b[i];
    aa += static_cast<double>(a[i]) * a[i];
    bb += static_cast<double>(b[i]) * b[i];
  }
  // Dividing by both energies takes loudness out, and the absolute value makes an upside-down copy
  // count as the same sound. For a = {1, 0} and b = {-2, 0}: ab = -2, aa = 1, bb = 4, so 2 /
  // sqrt(4) = 1.
  return std::abs(ab) / std::sqrt(aa * bb);
}

TEST(SfxSynthTest, EveryEffectIsShortAudibleCleanAndItsOwn) {
  // Filled in the order of kNames, so one index finds both a sound and its name in the pairwise
  // check below.
  std::vector<std::vector<float>> made;
  for (const std::string_view name : SfxSynth::kNames) {
    SCOPED_TRACE(std::string(name));
    std::vector<float> samples = SfxSynth::Make(name, kRate);
    EXPECT_EQ(samples.size(), SfxSynth::SampleCount(name, kRate)) << "the length known before making it";
    const double seconds = static_cast<double>(samples.size()) / kRate;
    EXPECT_GE(seconds, 0.15);
    EXPECT_LE(seconds, 1.5);
    float peak = 0.0f;
    bool finite = true;
    for (const float s : samples) {
      // Tracked apart from the peak because std::max keeps the old peak when compared with a NaN,
      // which would otherwise go unnoticed.
      finite = finite && std::isfinite(s);
      peak = std::max(peak, std::abs(s));
    }
    EXPECT_TRUE(finite);
    EXPECT_GT(peak, 0.5f) << "too quiet";
    EXPECT_LE(peak, 0.75f) << "leaves no headroom";
    EXPECT_LT(std::abs(samples.back()), 0.01f) << "ends with a click";
    made.push_back(std::move(samples));
  }
  for (size_t i = 0; i < made.size(); ++i)
    for (size_t j = i + 1; j < made.size(); ++j)
      EXPECT_LT(Similarity(made[i], made[j]), 0.8)
          << SfxSynth::kNames[i] << " sounds like " << SfxSynth::kNames[j];

  // Exact equality of floats: any noise in an effect has to come out the same on every call.
  EXPECT_EQ(SfxSynth::Make(SfxSynth::kNames[0], kRate), made[0]) << "the same sound every start";
  EXPECT_TRUE(SfxSynth::Make("SFX_Unknown", kRate).empty());
  EXPECT_EQ(SfxSynth::SampleCount("SFX_Unknown", kRate), 0u);
}

}  // namespace
}  // namespace render

#endif
