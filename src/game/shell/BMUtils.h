#pragma once

#include <string>
#include <unordered_set>

#include "engine/routine/Routine.h"

// The maker's utility entry point for sound effects: game code names an effect, the sound-effect player
// (KSoundFX, reached over the KApi bus) plays it.
class BMUtils {
 public:
  // Effects played recently with repeat suppression; each name stays for its call's delay.
  static inline std::unordered_set<std::string> sfxName;

  // Plays the effect. With checkContains, a name already in sfxName is dropped (not deferred); otherwise it
  // is added, played, and forgotten again delay seconds of game time later, so the effect starts at most once
  // per window that begins at an accepted call.
  static void PlaySFX(const std::string& id, bool checkContains = false, float delay = 0.0f);
  // Forgets every suppressed name, so each may play again at once.
  static void ClearSfxIdCache();

 private:
  static engine::Routine ForgetAfter(std::string id, float delay);
};
