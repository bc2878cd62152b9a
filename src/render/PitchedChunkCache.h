#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

struct Mix_Chunk;

namespace render {

// The chunks made for clips at pitches other than 1, kept so that a clip played again at its pitch is not
// resampled again. Bounded, since a caller may vary the pitch with every play: past the capacity the chunks
// played longest ago go first, but never one a channel plays now (freeing it would cut the sound off).
class PitchedChunkCache {
 public:
  // The mixer's side: a chunk over samples that stay put while it lives (Mix_QuickLoad_RAW), freeing one,
  // and whether a channel plays one now.
  struct Mixer {
    std::function<Mix_Chunk*(std::vector<int16_t>& samples)> make;
    std::function<void(Mix_Chunk*)> free;
    std::function<bool(const Mix_Chunk*)> heard;
  };
  static constexpr size_t kCapacity = 32;
  // A pitch that would slow a clip beyond this is not made: it is heard as silence, like pitch 0.
  static constexpr double kLongestSeconds = 60.0;

  // rate and channels: the output's, which every chunk is in.
  PitchedChunkCache(Mixer mixer, int rate, int channels, size_t capacity = kCapacity);
  ~PitchedChunkCache();
  PitchedChunkCache(const PitchedChunkCache&) = delete;
  PitchedChunkCache& operator=(const PitchedChunkCache&) = delete;

  // The clip's chunk at the pitch: base itself at pitch 1, nullptr when nothing is heard (pitch 0, a
  // sound too long, no base).
  Mix_Chunk* ChunkFor(const std::string& clipName, float pitch, const Mix_Chunk* base);
  // Frees every chunk (before the mixer closes).
  void Clear();
  size_t size() const { return _entries.size(); }

 private:
  struct Entry {
    std::vector<int16_t> samples;
    Mix_Chunk* chunk = nullptr;
    uint64_t lastUse = 0;
  };
  using Key = std::pair<std::string, float>;

  Mix_Chunk* Make(const Key& key, const Mix_Chunk& base);
  // Frees the chunks played longest ago, and not heard now, until the cache is within its capacity.
  void Shrink(const Key& keep);

  Mixer _mixer;
  int _rate;
  int _channels;
  size_t _capacity;
  std::map<Key, Entry> _entries;
  uint64_t _uses = 0;
  bool _warnedLong = false;
};

}  // namespace render
