#pragma once

#include <array>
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

  // The named effect at the sample rate; empty for a name that is not one of kNames.
  static std::vector<float> Make(std::string_view name, int sampleRate);
};

}  // namespace render
