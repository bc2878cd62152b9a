/*
 * Free channel numbers lie on a stack, so the channel given back last is the next one taken. The
 * mixer is asked for more only when the stack is empty, and _count follows what it grants.
 */
#include "render/MixerChannels.h"

#include <algorithm>
#include <utility>

#include "engine/log/EngineLog.h"

namespace render {

MixerChannels::MixerChannels(Allocate allocate, int initialCount) : _allocate(std::move(allocate)) {
  _count = std::max(_allocate(initialCount), 0);
  // Pushed from high to low so that the lowest number is popped first: 4 channels are stacked as
  // 3, 2, 1, 0 and Take answers 0.
  for (int c = _count - 1; c >= 0; --c) _free.push_back(c);
}

int MixerChannels::Take() {
  if (_free.empty()) {
    // With no channels yet, doubling would ask for 0, so at least 1 is asked for.
    const int grown = _allocate(std::max(_count * 2, 1));
    if (grown <= _count) {
      if (!_warnedFull) {
        engine::EngineLog::Warning("audio: the mixer cannot add channels beyond " + std::to_string(_count) +
                                   "; sounds that find none are skipped");
        _warnedFull = true;
      }
      return -1;
    }
    for (int c = grown - 1; c >= _count; --c) _free.push_back(c);
    _count = grown;
  }
  const int channel = _free.back();
  _free.pop_back();
  return channel;
}

void MixerChannels::Give(int channel) {
  if (channel >= 0) _free.push_back(channel);
}

void MixerChannels::PlayFailed(const std::string& clipName, const std::string& why) {
  if (_warnedPlay) return;
  engine::EngineLog::Warning("audio: cannot play " + clipName + ": " + why +
                             " (further failures are not logged)");
  _warnedPlay = true;
}

}  // namespace render
