/*
 * Checks AudioManager's mute settings, its pool of 64 effect sources, its clip cache and its music
 * lists. The fixture runs a TestWorld over a temporary PlayerPrefs store and registers one-second
 * clips, so playback is timed by stepping 0.1-second frames. StartEngine can replace the engine in
 * the middle of a test while the store stays, which is how a restart is played through.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/store/PlayerPrefs.h"
#include "game/shell/AudioManager.h"
#include "support/LogCapture.h"
#include "tests/engine/ScopedTempDir.h"
#include "tests/support/TestWorld.h"

namespace {

class AudioManagerTest : public testing::Test {
 protected:
  AudioManagerTest() {
    engine::PlayerPrefs::Open(dir.path());
    StartEngine();
  }
  ~AudioManagerTest() override {
    // The engine is torn down while PlayerPrefs is still open.
    world.reset();
    engine::PlayerPrefs::Close();
  }
  // A new engine, as after a restart of the app; the stored settings stay.
  void StartEngine() {
    // Drops the old world first; with the assignment alone, the new one would be built while the
    // old still existed.
    world.reset();
    world = std::make_unique<testing_support::TestWorld>();
    world->LoadEmpty();
    auto& library = engine::AudioClipLibrary::Instance();
    // Seventy clips are enough to fill the 63-entry cache and still have new ones to ask for.
    for (int i = 0; i < 70; ++i)
      library.Add({"Clip" + std::to_string(i), 1.0f, "audio/clip" + std::to_string(i) + ".wav"});
  }
  // Leaves out the .wav ending under which the clips are registered, as the manager takes paths
  // without it.
  static std::string Path(int i) { return "audio/clip" + std::to_string(i); }

  engine::ScopedTempDir dir;
  testing_support::LogCapture log;
  std::unique_ptr<testing_support::TestWorld> world;
};

TEST_F(AudioManagerTest, MuteSettingsAreStoredAndAppliedOnCreation) {
  AudioManager& fresh = AudioManager::Instance();
  // The first and last checks tie the node names SFX_00 to SFX_63 to the order of sfxSources().
  EXPECT_EQ(fresh.node().Find("SFXPool/SFX_00")->GetComponent<engine::AudioSource>(),
            fresh.sfxSources().front());
  EXPECT_EQ(fresh.node().Find("SFXPool/SFX_63")->GetComponent<engine::AudioSource>(),
            fresh.sfxSources().back());
  EXPECT_FALSE(fresh.IsMuteBGM());
  EXPECT_FALSE(fresh.bgmSource().mute);

  fresh.SetIsMuteBGM(true);
  fresh.SetIsMuteSFX(true);
  EXPECT_TRUE(fresh.bgmSource().mute);
  for (engine::AudioSource* source : fresh.sfxSources()) EXPECT_TRUE(source->mute);

  engine::PlayerPrefs::Close();  // from the file, not from memory
  engine::PlayerPrefs::Open(dir.path());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("IsMuteBGM"), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("IsMuteSFX"), 1);
  StartEngine();
  AudioManager& restarted = AudioManager::Instance();
  EXPECT_TRUE(restarted.IsMuteBGM());
  EXPECT_TRUE(restarted.bgmSource().mute);
  EXPECT_TRUE(restarted.sfxSources()[17]->mute);

  restarted.SetIsMuteSFX(false);
  EXPECT_FALSE(restarted.sfxSources()[17]->mute);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("IsMuteSFX"), 0);
  EXPECT_TRUE(restarted.bgmSource().mute);
}

TEST_F(AudioManagerTest, EffectsTakeTheNextFreeSourceAndWarnWhenAllPlay) {
  AudioManager& manager = AudioManager::Instance();
  // Looped, so source 0 stays busy for the whole test.
  EXPECT_EQ(manager.PlaySFX(Path(0), 1.0f, 1.0f, true), manager.sfxSources()[0]);
  EXPECT_EQ(manager.PlaySFX(Path(1)), manager.sfxSources()[1]);
  // Eleven frames make 1.1 seconds, just past the clip's one second, so source 1 is free again.
  world->engine.RunFrames(11, 0.1f);  // the second effect is over; the choice still moves on from it
  EXPECT_EQ(manager.PlaySFX(Path(2)), manager.sfxSources()[2]);
  // Fills sources 3 to 63 with looping effects. No frame runs after this, so source 2 is still
  // playing too and source 1 is the only free one.
  for (int i = 3; i < 64; ++i) manager.PlaySFX(Path(3), 1.0f, 1.0f, true);
  EXPECT_EQ(manager.PlaySFX(Path(4)), manager.sfxSources()[1]);  // wraps round past the busy ones
  // The call before took the last free source.
  EXPECT_EQ(manager.PlaySFX(Path(4)), nullptr);
  EXPECT_EQ(log.warnings.back(), "[AudioManager - GetSource] Need more SFX's Source !");
  EXPECT_EQ(manager.PlaySFX("audio/missing"), nullptr);
  EXPECT_EQ(log.warnings.back(), "[CacheAudio - OnPreloadAudio] Clip(audio/missing) is null !");
}

TEST_F(AudioManagerTest, FullCacheDropsLeastStartedIdleClipsButNeverAPlayingOne) {
  AudioManager& manager = AudioManager::Instance();
  CacheAudio& cache = manager.cache();
  // With one start it ranks below clips 1 to 40, which have two, so only its playing keeps it in
  // the cache.
  manager.PlaySFX(Path(0), 1.0f, 1.0f, true);  // started once, still playing
  for (int i = 1; i <= 40; ++i) {              // started twice each, idle
    const engine::AudioClip* clip = cache.OnPreloadAudio(Path(i));
    cache.CountStart(*clip);
    cache.CountStart(*clip);
  }
  // Preloading alone doesn't count as a start.
  for (int i = 41; i <= 62; ++i) cache.OnPreloadAudio(Path(i));  // never started
  ASSERT_EQ(cache.size(), 63u);

  // 63 = condition - 1 cached: down to target - 1 = 31 first, dropping 32 idle clips, fewest starts first
  // and in caching order among equals.
  cache.OnPreloadAudio(Path(63));
  EXPECT_EQ(cache.size(), 32u);
  EXPECT_TRUE(cache.Contains(Path(0)));
  // The 32 dropped are the 22 never started, 41 to 62, and then the ten oldest of those started
  // twice, 1 to 10. Clip 0 and clips 11 to 40 make the 31 that stay, and clip 63 is the 32nd.
  for (int i = 1; i <= 62; ++i) EXPECT_EQ(cache.Contains(Path(i)), i > 10 && i <= 40) << i;
  EXPECT_TRUE(cache.Contains(Path(63)));
  EXPECT_EQ(cache.StartCount(Path(20)), 2);
}

TEST_F(AudioManagerTest, MusicListPlaysEachClipOnceAndEndsWhenMissesReachItsLength) {
  AudioManager& manager = AudioManager::Instance();
  manager.PlayBGM(Path(0));
  world->engine.RunFrames(3, 0.1f);
  manager.PlayBGM(Path(0));  // already playing: goes on
  // Three frames bring the clip to about 0.3 seconds; a restart would have put it back to zero.
  EXPECT_GT(manager.bgmSource().time(), 0.2f);
  manager.PlayBGM(Path(0), 1.0f, true, true);
  EXPECT_EQ(manager.bgmSource().time(), 0.0f);

  manager.PlayBGMList({Path(1), "audio/missing", Path(2)}, true);
  std::vector<const engine::AudioClip*> heard;
  // The limit of six seconds leaves room for the five one-second clips expected and stops a list
  // that would not end.
  for (int frame = 0; frame < 60 && manager.IsPlayingBGMList(); ++frame) {
    const engine::AudioClip* now = manager.bgmSource().playingClip();
    // Notes a clip only when it differs from the last one noted, so one that plays over many
    // frames is listed once.
    if (now && (heard.empty() || heard.back() != now)) heard.push_back(now);
    world->engine.Frame(0.1f);
  }
  // A looping list counts its misses over all rounds: the third one, in round three, ends it.
  std::vector<std::string> names;
  for (const engine::AudioClip* clip : heard) names.push_back(clip->name);
  // Rounds one and two each play two clips and add one miss; round three plays Clip1 and then
  // meets the third miss, which equals the list's length of three.
  EXPECT_EQ(names, (std::vector<std::string>{"Clip1", "Clip2", "Clip1", "Clip2", "Clip1"}));
  EXPECT_FALSE(manager.IsPlayingBGMList());
}

}  // namespace
