/*
 * Passes effect names to the "PlaySFX" command, with sfxName holding those under repeat
 * suppression.
 */
#include "game/shell/BMUtils.h"

#include <utility>

#include "game/shell/KApi.h"
#include "game/shell/KSystem.h"

void BMUtils::PlaySFX(const std::string& id, bool checkContains, float delay) {
  if (!checkContains) {
    KApi::Execute("PlaySFX", "id", id);
    return;
  }
  if (sfxName.contains(id)) return;
  sfxName.insert(id);
  KApi::Execute("PlaySFX", "id", id);
  KSystem::StartRoutine(ForgetAfter(id, delay));
}

void BMUtils::ClearSfxIdCache() {
  sfxName.clear();
}

// id is taken by value, so the coroutine still owns its text when the wait ends.
engine::Routine BMUtils::ForgetAfter(std::string id, float delay) {
  co_await engine::Seconds{delay};
  sfxName.erase(id);
}
