// The window backend's cache of pitched sounds; only builds that have the backend compile it.
#ifdef GYMKEEPER_HAS_WINDOW

#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "render/PitchedChunkCache.h"
#include "support/LogCapture.h"

namespace render {
namespace {

// Chunks as Mix_QuickLoad_RAW makes them, without an audio device: over the samples, which they do not own.
// A freed chunk is kept until the fixture goes, so no later chunk takes its address and the sets below
// tell chunks apart by it.
struct FakeMixer {
  int made = 0;
  std::set<const Mix_Chunk*> freed;
  std::set<const Mix_Chunk*> heard;
  std::vector<std::unique_ptr<Mix_Chunk>> freedChunks;

  PitchedChunkCache::Mixer Hooks() {
    return {[this](std::vector<int16_t>& samples) {
              ++made;
              return new Mix_Chunk{0, reinterpret_cast<Uint8*>(samples.data()),
                                   static_cast<Uint32>(samples.size() * sizeof(int16_t)), MIX_MAX_VOLUME};
            },
            [this](Mix_Chunk* chunk) {
              freed.insert(chunk);
              freedChunks.emplace_back(chunk);
            },
            [this](const Mix_Chunk* chunk) { return heard.count(chunk) > 0; }};
  }
};

// A mono clip of ten frames at ten frames a second: one second long.
class PitchedChunkCacheTest : public testing::Test {
 protected:
  static constexpr int kRate = 10;
  std::vector<int16_t> samples{0, 10, 20, 30, 40, 50, 60, 70, 80, 90};
  Mix_Chunk base{0, reinterpret_cast<Uint8*>(samples.data()),
                 static_cast<Uint32>(samples.size() * sizeof(int16_t)), MIX_MAX_VOLUME};
  FakeMixer mixer;
};

TEST_F(PitchedChunkCacheTest, AClipIsResampledOncePerPitchAndPlaysItselfAtPitchOne) {
  PitchedChunkCache cache(mixer.Hooks(), kRate, 1);
  EXPECT_EQ(cache.ChunkFor("SFX_Unlock", 1.0f, &base), &base);
  EXPECT_EQ(mixer.made, 0);

  Mix_Chunk* fast = cache.ChunkFor("SFX_Unlock", 2.0f, &base);
  ASSERT_NE(fast, nullptr);
  const auto* made = reinterpret_cast<const int16_t*>(fast->abuf);
  EXPECT_EQ(std::vector<int16_t>(made, made + fast->alen / sizeof(int16_t)),
            (std::vector<int16_t>{0, 20, 40, 60, 80}));
  EXPECT_EQ(cache.ChunkFor("SFX_Unlock", 2.0f, &base), fast) << "the same pitch again is not made again";
  EXPECT_NE(cache.ChunkFor("SFX_Unlock", 0.5f, &base), fast);
  EXPECT_NE(cache.ChunkFor("SFX_Clean", 2.0f, &base), fast) << "another clip at that pitch is its own";
  EXPECT_EQ(mixer.made, 3);

  EXPECT_EQ(cache.ChunkFor("SFX_Unlock", 0.0f, &base), nullptr) << "pitch 0 is silence";
  EXPECT_EQ(cache.ChunkFor("SFX_Unlock", 2.0f, nullptr), nullptr) << "no sound, nothing to pitch";
  EXPECT_EQ(mixer.made, 3);
}

TEST_F(PitchedChunkCacheTest, PastItsCapacityTheChunkPlayedLongestAgoGoesButNeverOneStillHeard) {
  {
    PitchedChunkCache cache(mixer.Hooks(), kRate, 1, 2);
    Mix_Chunk* two = cache.ChunkFor("SFX_Unlock", 2.0f, &base);
    Mix_Chunk* three = cache.ChunkFor("SFX_Unlock", 3.0f, &base);
    cache.ChunkFor("SFX_Unlock", 2.0f, &base);  // played again: now the newer of the two
    Mix_Chunk* four = cache.ChunkFor("SFX_Unlock", 4.0f, &base);
    EXPECT_EQ(mixer.freed, std::set<const Mix_Chunk*>{three});
    EXPECT_EQ(cache.size(), 2u);

    mixer.heard = {two, four};
    Mix_Chunk* five = cache.ChunkFor("SFX_Unlock", 5.0f, &base);
    EXPECT_EQ(mixer.freed.size(), 1u) << "what is heard stays, over the capacity for a while";
    EXPECT_EQ(cache.size(), 3u);

    mixer.heard.clear();
    cache.ChunkFor("SFX_Unlock", 6.0f, &base);
    EXPECT_EQ(mixer.freed, (std::set<const Mix_Chunk*>{three, two, four})) << "once quiet, the oldest go";
    EXPECT_EQ(mixer.freed.count(five), 0u);
    EXPECT_EQ(cache.size(), 2u);
  }
  EXPECT_EQ(static_cast<int>(mixer.freed.size()), mixer.made) << "the cache frees what is left when it goes";
}

TEST_F(PitchedChunkCacheTest, APitchThatWouldSlowAClipPastAMinuteIsNotMadeWithOneWarning) {
  testing_support::LogCapture log;
  PitchedChunkCache cache(mixer.Hooks(), kRate, 1);
  EXPECT_NE(cache.ChunkFor("SFX_Unlock", 1.0f / 60.0f, &base), nullptr) << "a minute is still heard";
  EXPECT_EQ(cache.ChunkFor("SFX_Unlock", 0.01f, &base), nullptr);
  EXPECT_EQ(cache.ChunkFor("SFX_Clean", 0.01f, &base), nullptr);
  ASSERT_EQ(log.warnings.size(), 1u);
  EXPECT_EQ(log.warnings[0],
            "audio: SFX_Unlock at pitch 0.010000 would last 100 s; sounds slowed beyond 60 s "
            "are not heard (further ones are not logged)");
  EXPECT_EQ(mixer.made, 1);
}

}  // namespace
}  // namespace render

#endif
