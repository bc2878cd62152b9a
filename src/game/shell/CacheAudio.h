#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
}

// The AudioManager's clip cache: clips by resource path, with how often each was started. When it fills up
// (autoClearCondition - 1 clips) it drops the least-started clips that are not playing, down to
// autoClearTarget - 1, before caching the next one; a playing clip is never dropped.
class CacheAudio {
 public:
  using IsPlaying = std::function<bool(const engine::AudioClip&)>;

  CacheAudio(int32_t autoClearCondition, int32_t autoClearTarget, IsPlaying isPlaying);

  // The clip of path, loaded into the cache first if needed; a missing clip is reported and gives nullptr.
  const engine::AudioClip* OnPreloadAudio(const std::string& path);
  // Counts one start of a cached clip (clips not from the cache are not counted).
  void CountStart(const engine::AudioClip& clip);

  bool Contains(const std::string& path) const;
  int32_t StartCount(const std::string& path) const;
  size_t size() const { return _entries.size(); }

 private:
  struct Entry {
    std::string path;
    const engine::AudioClip* clip;
    int32_t starts;
  };
  void AutoClear();

  int32_t _autoClearCondition;
  int32_t _autoClearTarget;
  IsPlaying _isPlaying;
  std::vector<Entry> _entries;  // in caching order, which breaks ties between equal counts
};
