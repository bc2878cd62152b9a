/*
 * Routes a clip name to the synthesiser that makes it: the music's name is tested first, and any
 * other name, known or not, goes to SfxSynth, whose answer is passed on as it is.
 */
#include "render/SynthSounds.h"

#include "render/MusicSynth.h"
#include "render/SfxSynth.h"

namespace render {

std::vector<std::string_view> SynthSounds::Names() {
  std::vector<std::string_view> names(SfxSynth::kNames.begin(), SfxSynth::kNames.end());
  names.push_back(MusicSynth::kName);
  return names;
}

std::vector<float> SynthSounds::Make(std::string_view name, int sampleRate) {
  if (name == MusicSynth::kName) return MusicSynth::Make(sampleRate);
  return SfxSynth::Make(name, sampleRate);
}

size_t SynthSounds::SampleCount(std::string_view name, int sampleRate) {
  if (name == MusicSynth::kName) return MusicSynth::SampleCount(sampleRate);
  return SfxSynth::SampleCount(name, sampleRate);
}

}  // namespace render
