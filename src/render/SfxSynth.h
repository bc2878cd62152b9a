#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace render {

// The game's sound effects, made from oscillators and noise at start-up instead of shipped as files.
// Mono samples in -1..1; deterministic (their noise has its own fixed seed, never the game's generator).
class SfxSynth {
 public:
  static constexpr std::array<std::string_view, 8> kNames = {
      "SFX_MoneyCollect", "SFX_MoneySpend", "SFX_Unlock", "SFX_StarUp",
      "SFX_Upgrade",      "SFX_Checkin",    "SFX_Clean",  "SFX_LevelUp"};

  // How long each of kNames lasts, in seconds.
  static constexpr std::array<float, kNames.size()> kSeconds = {0.38f, 0.42f, 0.95f, 0.6f,
                                                                0.55f, 0.7f,  0.45f, 1.3f};

  // The named effect at the sample rate; empty for a name that is not one of kNames.
  static std::vector<float> Make(std::string_view name, int sampleRate);
  // The number of samples Make gives for that effect, known without making it; 0 for an unknown name.
  static size_t SampleCount(std::string_view name, int sampleRate);
};

}  // namespace render
