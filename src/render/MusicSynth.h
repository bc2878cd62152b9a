#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace render {

// The game's background music: a quiet loop made from oscillators and noise at start-up, like the sound
// effects (SfxSynth). Eight bars at 96 beats a minute over Cmaj7, Am7, Fmaj7 and G7: a soft pad, a round
// bass, a plucked arpeggio and a light shaker. Every note that rings past the end of the loop is wrapped
// round to its start, so the loop repeats without a seam. Mono samples in -1..1, deterministic.
class MusicSynth {
 public:
  static constexpr std::string_view kName = "BGM_Gym";
  static constexpr float kSeconds = 20.0f;  // 8 bars of 4 beats at 96 a minute
  // Quieter than the effects' peak, so the music stays under them.
  static constexpr float kPeak = 0.45f;

  static std::vector<float> Make(int sampleRate);
  static size_t SampleCount(int sampleRate);
};

}  // namespace render
