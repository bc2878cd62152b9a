/*
 * Answers a clip's chunk at a pitch, resampling on a miss and reusing the result afterwards.
 * ChunkFor sorts out the silent cases and looks up the key; Make builds and stores what is
 * missing, then lets Shrink evict. An entry owns the samples its chunk points to, so the chunk is
 * freed before the entry goes. Hits and new entries take rising numbers from _uses, which give the
 * order of eviction.
 */
#include "render/PitchedChunkCache.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/log/EngineLog.h"
#include "render/PitchResampler.h"

namespace render {

PitchedChunkCache::PitchedChunkCache(Mixer mixer, int rate, int channels, size_t capacity)
    : _mixer(std::move(mixer)), _rate(rate), _channels(std::max(channels, 1)), _capacity(capacity) {}

PitchedChunkCache::~PitchedChunkCache() {
  Clear();
}

void PitchedChunkCache::Clear() {
  for (auto& [key, entry] : _entries) _mixer.free(entry.chunk);
  _entries.clear();
}

Mix_Chunk* PitchedChunkCache::ChunkFor(const std::string& clipName, float pitch, const Mix_Chunk* base) {
  if (!base) return nullptr;
  // The base never enters _entries, so neither Clear nor Shrink frees it.
  if (pitch == 1.0f) return const_cast<Mix_Chunk*>(base);
  // alen counts bytes: in stereo a frame takes 4, so 400 bytes are 100 frames.
  const size_t baseFrames = base->alen / (sizeof(int16_t) * static_cast<size_t>(_channels));
  const size_t frames = PitchResampler::FramesAt(baseFrames, pitch);
  if (frames == 0) return nullptr;
  // Checked before any samples are made: a 10 s clip at pitch 0.1 would need 100 s of them.
  if (static_cast<double>(frames) > kLongestSeconds * _rate) {
    if (!_warnedLong) {
      engine::EngineLog::Warning(
          "audio: " + clipName + " at pitch " + std::to_string(pitch) + " would last " +
          std::to_string(std::lround(static_cast<double>(frames) / _rate)) + " s; sounds slowed beyond " +
          std::to_string(std::lround(kLongestSeconds)) + " s are not heard (further ones are not logged)");
      _warnedLong = true;
    }
    return nullptr;
  }
  const Key key{clipName, pitch};
  auto it = _entries.find(key);
  if (it != _entries.end()) {
    it->second.lastUse = ++_uses;
    return it->second.chunk;
  }
  return Make(key, *base);
}

Mix_Chunk* PitchedChunkCache::Make(const Key& key, const Mix_Chunk& base) {
  const std::span<const int16_t> samples(reinterpret_cast<const int16_t*>(base.abuf),
                                         base.alen / sizeof(int16_t));
  Entry entry;
  entry.samples = PitchResampler::Resample(samples, _channels, key.second);
  entry.chunk = _mixer.make(entry.samples);
  // Nothing is stored on failure, so the next request tries again.
  if (!entry.chunk) return nullptr;
  entry.lastUse = ++_uses;
  Mix_Chunk* chunk = entry.chunk;
  // Moving the entry moves the vector's buffer with it, so the chunk's samples stay where they are.
  _entries.emplace(key, std::move(entry));
  // The new chunk is on no channel yet, so the heard test would not protect it; its key does.
  Shrink(key);
  return chunk;
}

void PitchedChunkCache::Shrink(const Key& keep) {
  while (_entries.size() > _capacity) {
    auto oldest = _entries.end();
    for (auto it = _entries.begin(); it != _entries.end(); ++it) {
      if (it->first == keep || _mixer.heard(it->second.chunk)) continue;
      if (oldest == _entries.end() || it->second.lastUse < oldest->second.lastUse) oldest = it;
    }
    if (oldest == _entries.end()) return;  // all are heard: the cache stays over until they end
    _mixer.free(oldest->second.chunk);
    _entries.erase(oldest);
  }
}

}  // namespace render
