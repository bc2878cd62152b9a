// The window backend's audio output; only builds that have the backend compile it.
#ifdef GYMKEEPER_HAS_WINDOW

#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/Node.h"
#include "render/MixerAudioOutput.h"
#include "render/PitchResampler.h"
#include "render/SfxSynth.h"
#include "tests/support/TestWorld.h"

namespace render {
namespace {

// The lengths, in frames, of the sounds the mixer's channels play now.
std::vector<size_t> HeardFrames() {
  int rate = 0;
  Uint16 format = 0;
  int channels = 0;
  Mix_QuerySpec(&rate, &format, &channels);
  std::vector<size_t> frames;
  for (int c = 0; c < Mix_AllocateChannels(-1); ++c)
    if (Mix_Playing(c))
      frames.push_back(Mix_GetChunk(c)->alen / (sizeof(int16_t) * static_cast<size_t>(channels)));
  return frames;
}

// Through SDL's silent audio driver: what the mixer is given to play, not what a speaker makes of it.
TEST(MixerAudioOutput, ASourceIsHeardAtItsPitchAndSoAreItsOneShots) {
  setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/0);
  testing_support::TestWorld world;
  std::string whyNot;
  std::unique_ptr<MixerAudioOutput> output = MixerAudioOutput::Open(whyNot);
  if (!output) GTEST_SKIP() << "no audio output, not even SDL's dummy one: " << whyNot;
  int rate = 0;
  Mix_QuerySpec(&rate, nullptr, nullptr);
  engine::AudioClip clip{"SFX_Unlock", output->LengthOf("SFX_Unlock"), ""};
  const size_t frames = SfxSynth::SampleCount(clip.name, rate);
  engine::AudioSystem::Instance().SetOutput(std::move(output));

  engine::Node* node = world.LoadEmpty().CreateRoot("Speaker");
  auto* source = node->AddComponent<engine::AudioSource>();
  source->playOnAwake = false;
  source->clip = &clip;
  source->pitch = 2.0f;
  source->Play();
  EXPECT_EQ(HeardFrames(), std::vector<size_t>{PitchResampler::FramesAt(frames, 2.0f)});
  source->pitch = 0.5f;
  source->PlayOneShot(&clip);
  EXPECT_EQ(HeardFrames(), (std::vector<size_t>{PitchResampler::FramesAt(frames, 2.0f),
                                                PitchResampler::FramesAt(frames, 0.5f)}));
  source->Stop();
  source->pitch = 1.0f;
  source->Play();
  EXPECT_EQ(HeardFrames(), std::vector<size_t>{frames});
}

}  // namespace
}  // namespace render

#endif
