// The window backend's made music; only builds that have the backend compile it.
#ifdef GYMKEEPER_HAS_WINDOW

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

#include "render/MusicSynth.h"
#include "render/SfxSynth.h"
#include "render/SynthMix.h"
#include "render/SynthSounds.h"

namespace render {
namespace {

// Low enough to make quickly, high enough for every voice of the loop.
constexpr int kRate = 11025;

float MeanStep(const std::vector<float>& s, size_t first, size_t count) {
  float sum = 0.0f;
  for (size_t i = first; i + 1 < first + count; ++i) sum += std::abs(s[i + 1] - s[i]);
  return sum / static_cast<float>(count - 1);
}

TEST(MusicSynthTest, TheMusicIsAQuietSeamlessLoopThatNeverFallsSilent) {
  const std::vector<float> music = MusicSynth::Make(kRate);
  ASSERT_EQ(music.size(), MusicSynth::SampleCount(kRate));
  EXPECT_NEAR(static_cast<double>(music.size()) / kRate, MusicSynth::kSeconds, 0.01);
  float peak = 0.0f;
  for (const float s : music) {
    ASSERT_TRUE(std::isfinite(s));
    peak = std::max(peak, std::abs(s));
  }
  EXPECT_NEAR(peak, MusicSynth::kPeak, 1e-4f);
  EXPECT_LT(MusicSynth::kPeak, 0.6f) << "the music stays under the effects (0.7)";

  // Every second of it plays something.
  for (size_t second = 0; second + 1 < static_cast<size_t>(MusicSynth::kSeconds); ++second) {
    const auto begin = music.begin() + static_cast<std::ptrdiff_t>(second * kRate);
    const float energy = std::inner_product(begin, begin + kRate, begin, 0.0f) / kRate;
    EXPECT_GT(std::sqrt(energy), 0.02f) << "silent in second " << second;
  }

  // Where the loop comes round, the wave goes on as smoothly as it does on either side of the seam: the
  // notes ringing at the end carry on into the start instead of being cut.
  const size_t near = 200;
  const float around = std::max(MeanStep(music, music.size() - near, near), MeanStep(music, 0, near));
  EXPECT_LE(std::abs(music.front() - music.back()), 4.0f * around + 1e-4f);

  EXPECT_EQ(MusicSynth::Make(kRate), music) << "the same music every start";
}

float Energy(const std::vector<float>& s, float from, float to) {
  float sum = 0.0f;
  for (size_t i = static_cast<size_t>(from * kRate); i < static_cast<size_t>(to * kRate); ++i)
    sum += s[i] * s[i];
  return sum;
}

// A looped mix carries a note over its end into its start, and takes a note that starts before it from its
// end; a sound that is not looped cuts the one and starts the other at 0.
TEST(SynthMixTest, ALoopedMixWrapsNotesRoundItsEnd) {
  for (const bool looped : {true, false}) {
    SCOPED_TRACE(looped ? "looped" : "not looped");
    SynthMix late(kRate, 1.0f, looped);
    late.Tone(0.9f, 0.3f, 440.0f, 440.0f, 1.0f, 0.0f);
    const std::vector<float> tail = late.Normalised(0.5f);
    EXPECT_EQ(Energy(tail, 0.0f, 0.15f) > 0.1f, looped) << "the tail goes on at the start";

    SynthMix early(kRate, 1.0f, looped);
    early.Swell(-0.2f, 0.4f, 440.0f, 1.0f);
    const std::vector<float> head = early.Normalised(0.5f);
    EXPECT_EQ(Energy(head, 0.85f, 0.99f) > 0.1f, looped) << "the early start sounds at the end";
  }
}

TEST(MusicSynthTest, TheMadeSoundsAreTheEffectsAndTheMusic) {
  const std::vector<std::string_view> names = SynthSounds::Names();
  EXPECT_EQ(names.size(), SfxSynth::kNames.size() + 1);
  EXPECT_EQ(names.back(), MusicSynth::kName);
  EXPECT_EQ(SynthSounds::SampleCount(MusicSynth::kName, kRate), MusicSynth::SampleCount(kRate));
  EXPECT_EQ(SynthSounds::Make("SFX_Unlock", kRate), SfxSynth::Make("SFX_Unlock", kRate));
  EXPECT_TRUE(SynthSounds::Make("BGM_Unknown", kRate).empty());
}

}  // namespace
}  // namespace render

#endif
