/*
 * Finds clips by a linear search over the paths and loads those it lacks. The counts fed by
 * CountStart decide what AutoClear drops; a failed load is not cached, so the next request tries
 * it again.
 */
#include "game/shell/CacheAudio.h"

#include <algorithm>

#include "engine/audio/AudioClipLibrary.h"
#include "game/flow/Log.h"

CacheAudio::CacheAudio(int32_t autoClearCondition, int32_t autoClearTarget, IsPlaying isPlaying)
    : _autoClearCondition(autoClearCondition),
      _autoClearTarget(autoClearTarget),
      _isPlaying(std::move(isPlaying)) {}

const engine::AudioClip* CacheAudio::OnPreloadAudio(const std::string& path) {
  for (const Entry& entry : _entries)
    if (entry.path == path) return entry.clip;
  const engine::AudioClip* clip = engine::AudioClipLibrary::Instance().LoadByPath(path);
  if (!clip) {
    Game::Log::Warning("[CacheAudio - OnPreloadAudio] Clip(" + path + ") is null !");
    return nullptr;
  }
  // Clearing comes before the push, so the new clip, idle with 0 starts, cannot be dropped itself.
  // With limits 64 and 32, the 64th clip finds 63 entries, clearing leaves 31, and the new one
  // makes 32.
  if (std::ssize(_entries) >= _autoClearCondition - 1) AutoClear();
  _entries.push_back({path, clip, 0});
  return clip;
}

void CacheAudio::AutoClear() {
  std::vector<size_t> idle;
  for (size_t i = 0; i < _entries.size(); ++i)
    if (!_isPlaying(*_entries[i].clip)) idle.push_back(i);
  // Sorts indices, not entries, so the kept clips stay in caching order. When too few clips are
  // idle, more than the target remain.
  std::stable_sort(idle.begin(), idle.end(),
                   [&](size_t a, size_t b) { return _entries[a].starts < _entries[b].starts; });
  std::vector<bool> drop(_entries.size(), false);
  auto remaining = std::ssize(_entries);
  for (size_t i : idle) {
    if (remaining <= _autoClearTarget - 1) break;
    drop[i] = true;
    --remaining;
  }
  std::vector<Entry> kept;
  for (size_t i = 0; i < _entries.size(); ++i)
    if (!drop[i]) kept.push_back(std::move(_entries[i]));
  _entries = std::move(kept);
}

void CacheAudio::CountStart(const engine::AudioClip& clip) {
  for (Entry& entry : _entries)
    if (entry.clip == &clip) ++entry.starts;
}

bool CacheAudio::Contains(const std::string& path) const {
  return std::any_of(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.path == path; });
}

int32_t CacheAudio::StartCount(const std::string& path) const {
  for (const Entry& entry : _entries)
    if (entry.path == path) return entry.starts;
  return 0;
}
