#pragma once

#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
}

// Starts the game's music when its scene starts: the shell's audio manager plays clip on its music source,
// looped, at volume, muted while the stored "IsMuteBGM" says so. Started again with the same clip playing
// (the main scene loaded again), the music plays on from where it was.
class BackgroundMusic : public engine::Component {
 public:
  const engine::AudioClip* clip = nullptr;
  float volume = 0.35f;  // quiet: under the effects

  void Start() override;

  static void Register();
};
