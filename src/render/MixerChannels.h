#pragma once

#include <functional>
#include <string>
#include <vector>

namespace render {

// The mixer's channels: hands out free ones, doubles the mixer's count when they run out, and takes them
// back. A sound that cannot get a channel, or that the mixer refuses to start, is skipped with one
// warning per kind of failure: missing sound is not an error, and a warning per frame would flood the log.
class MixerChannels {
 public:
  // Asks the mixer for `wanted` channels and answers how many it now has (Mix_AllocateChannels).
  using Allocate = std::function<int(int wanted)>;

  MixerChannels(Allocate allocate, int initialCount);

  // A free channel, or -1 when the mixer cannot grow.
  int Take();
  void Give(int channel);
  // Reports a failed start (the mixer's play call returned -1).
  void PlayFailed(const std::string& clipName, const std::string& why);

  int count() const { return _count; }

 private:
  Allocate _allocate;
  std::vector<int> _free;
  int _count = 0;
  bool _warnedFull = false;
  bool _warnedPlay = false;
};

}  // namespace render
