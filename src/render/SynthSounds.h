#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace render {

// Every sound the game makes in code instead of shipping a file: the effects (SfxSynth) and the music
// (MusicSynth), by clip name.
class SynthSounds {
 public:
  static std::vector<std::string_view> Names();
  // Mono samples at the rate; empty for a name that is none of Names.
  static std::vector<float> Make(std::string_view name, int sampleRate);
  // The number of samples Make gives, known without making them; 0 for an unknown name.
  static size_t SampleCount(std::string_view name, int sampleRate);
};

}  // namespace render
