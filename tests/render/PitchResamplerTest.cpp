// The window backend's pitch resampling; only builds that have the backend compile it.
#ifdef GYMKEEPER_HAS_WINDOW

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "render/PitchResampler.h"

namespace render {
namespace {

TEST(PitchResampler, MakesTheSoundFasterSlowerOrBackwardsChannelByChannel) {
  struct Case {
    const char* what;
    float pitch;
    int channels;
    std::vector<int16_t> in;
    std::vector<int16_t> out;
  };
  const std::vector<Case> cases = {
      {"pitch 1 is the sound itself", 1.0f, 1, {0, 100, 200, 300}, {0, 100, 200, 300}},
      {"pitch 2 takes every second frame", 2.0f, 1, {0, 10, 20, 30, 40, 50, 70, 90}, {0, 20, 40, 70}},
      {"pitch 0.5 fills in between", 0.5f, 1, {0, 100, 200}, {0, 50, 100, 150, 200, 200}},
      {"stereo keeps left and right apart", 2.0f, 2, {0, 0, 10, -10, 20, -20, 30, -30}, {0, 0, 20, -20}},
      {"a negative pitch plays backwards", -1.0f, 1, {1, 2, 3}, {3, 2, 1}},
      {"at pitch 0 nothing is heard", 0.0f, 1, {1, 2, 3}, {}},
      {"nor at a pitch that is no number", std::numeric_limits<float>::quiet_NaN(), 1, {1, 2, 3}, {}},
      {"nothing stays nothing", 2.0f, 2, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(PitchResampler::Resample(c.in, c.channels, c.pitch), c.out);
  }
}

// The engine counts a source busy for length / |pitch|: the sound heard must last as long, or a source
// counts as free while it is still heard (pitch above 1) or busy in silence (below 1).
TEST(PitchResampler, ASoundLastsAsLongAsTheEngineCountsItsSourceBusy) {
  constexpr int kRate = 44100;
  engine::AudioClip clip;
  clip.length = 0.4f;
  const auto frames = static_cast<size_t>(std::lround(clip.length * kRate));
  for (const float pitch : {0.5f, 0.75f, 1.0f, 1.25f, 2.0f, 3.0f, -1.5f}) {
    SCOPED_TRACE(pitch);
    const double heard = static_cast<double>(PitchResampler::FramesAt(frames, pitch)) / kRate;
    EXPECT_NEAR(heard, engine::AudioSource::PlayDuration(clip, pitch), 1.0 / kRate);
  }
  EXPECT_EQ(PitchResampler::FramesAt(10, 1.5f), 7u) << "6.67 frames round to 7";
  EXPECT_EQ(PitchResampler::FramesAt(3, 8.0f), 1u) << "a sound sped up this far is still one frame";
}

}  // namespace
}  // namespace render

#endif
