#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ContentError.h"
#include "engine/scene/Node.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "game/shell/BMUtils.h"
#include "game/shell/KApi.h"
#include "game/shell/KSoundFX.h"
#include "game/shell/KSystem.h"
#include "support/LogCapture.h"
#include "support/ScopedContentRoot.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::AudioClip;
using engine::AudioEnd;
using engine::AudioRecord;

// A scene with the sound-effect player and the game's clips, as the shell sets it up.
class SoundFxTest : public testing::Test {
 protected:
  SoundFxTest() {
    BMUtils::ClearSfxIdCache();
    world.LoadEmpty();
  }
  ~SoundFxTest() override { BMUtils::ClearSfxIdCache(); }

  KSoundFX* AddPlayer(std::vector<const AudioClip*> clips, int32_t maxSFX = 5) {
    auto root = std::make_unique<engine::Node>("SoundFX");
    auto* player = root->AddComponent<KSoundFX>();
    player->maxSFX = maxSFX;
    player->clips = std::move(clips);
    world.engine.sceneManager().GetActiveScene()->AddRoot(std::move(root));  // wakes it up
    return player;
  }
  const std::vector<AudioRecord>& records() { return engine::AudioSystem::Instance().recorder()->records(); }
  std::vector<double> StartsOf(const std::string& clip) {
    std::vector<double> starts;
    for (const AudioRecord& r : records())
      if (r.clip == clip) starts.push_back(r.startTime);
    return starts;
  }

  testing_support::LogCapture log;
  testing_support::TestWorld world{{"shell", "gym"}};
  AudioClip collect{"SFX_MoneyCollect", 0.4f, "audio/money_collect.wav"};
  AudioClip spend{"SFX_MoneySpend", 0.3f, "audio/money_spend.wav"};
  AudioClip unlock{"SFX_Unlock", 1.2f, "audio/unlock.wav"};
};

TEST_F(SoundFxTest, EffectsRotateThroughThePoolAndTheSixthCutsOffTheFirst) {
  AddPlayer({&collect, &spend, &unlock});
  const char* played[] = {"SFX_Unlock", "SFX_MoneySpend", "SFX_Unlock",      "SFX_MoneyCollect",
                          "SFX_Unlock", "SFX_MoneySpend", "SFX_MoneyCollect"};
  for (const char* effect : played) BMUtils::PlaySFX(effect);

  ASSERT_EQ(records().size(), 7u);
  const char* sources[] = {"SFX_1", "SFX_2", "SFX_3", "SFX_4", "SFX_5", "SFX_1", "SFX_2"};
  for (size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(records()[i].sourceName, sources[i]) << i;
    EXPECT_EQ(records()[i].clip, played[i]) << i;
  }
  EXPECT_EQ(records()[0].end, AudioEnd::CutOff);
  EXPECT_EQ(records()[1].end, AudioEnd::CutOff);
  for (size_t i = 2; i < 7; ++i) EXPECT_EQ(records()[i].end, AudioEnd::Playing) << i;
  EXPECT_TRUE(log.warnings.empty());
}

TEST_F(SoundFxTest, PlayerAndPoolAreKeptAcrossSceneLoads) {
  KSoundFX* player = AddPlayer({&collect});
  world.engine.sceneManager().LoadSceneAsync(1, engine::LoadSceneMode::Single);
  world.engine.RunFrames(2, 0.1f);
  EXPECT_EQ(KSoundFX::registered(), player);
  BMUtils::PlaySFX("SFX_MoneyCollect");
  ASSERT_EQ(records().size(), 1u);
  EXPECT_EQ(records()[0].source, player->audioPool()[0]);
}

TEST_F(SoundFxTest, ClipNamedTwiceKeepsTheFirstAndWarns) {
  AudioClip otherCollect{"SFX_MoneyCollect", 2.0f, "audio/money_collect_long.wav"};
  KSoundFX* player = AddPlayer({&collect, &otherCollect});
  AudioClip thirdCollect{"SFX_MoneyCollect", 3.0f, "audio/money_collect_longer.wav"};
  KApi::Execute("AddSFX", "clip", static_cast<const AudioClip*>(&thirdCollect));
  KApi::Execute("AddSFX", "clips", std::vector<const AudioClip*>{&spend});

  BMUtils::PlaySFX("SFX_MoneyCollect");
  BMUtils::PlaySFX("SFX_MoneySpend");
  EXPECT_EQ(player->audioPool()[0]->playingClip(), &collect);
  EXPECT_EQ(player->audioPool()[1]->playingClip(), &spend);
  EXPECT_EQ(log.Count("ClipName SFX_MoneyCollect existed!"), 2);
}

TEST_F(SoundFxTest, UnknownEffectsAndAMissingPlayerWarnAndPlayNothing) {
  BMUtils::PlaySFX("SFX_MoneyCollect");
  EXPECT_EQ(log.warnings, std::vector<std::string>{"KApi command not found <PlaySFX>"});

  AddPlayer({&collect});
  BMUtils::PlaySFX("SFX_Fanfare");
  EXPECT_EQ(log.warnings.back(), "Clip not found <SFX_Fanfare>");
  EXPECT_TRUE(records().empty());
}

TEST_F(SoundFxTest, RepeatsInsideTheWindowAreDroppedNotDeferred) {
  AddPlayer({&collect, &spend});
  // Collecting every frame: one start per window, the next one once the window has passed.
  for (int frame = 1; frame <= 20; ++frame) {
    world.engine.Frame(0.1f);
    BMUtils::PlaySFX("SFX_MoneyCollect", true, 0.8f);
  }
  const std::vector<double> starts = StartsOf("SFX_MoneyCollect");
  ASSERT_EQ(starts.size(), 3u);
  EXPECT_NEAR(starts[0], 0.1, 1e-4);
  EXPECT_NEAR(starts[1], 0.9, 1e-4);
  EXPECT_NEAR(starts[2], 1.7, 1e-4);

  // Without suppression every call plays; clearing the cache lets a suppressed effect play at once.
  BMUtils::PlaySFX("SFX_MoneySpend");
  BMUtils::PlaySFX("SFX_MoneySpend");
  EXPECT_EQ(StartsOf("SFX_MoneySpend").size(), 2u);
  BMUtils::PlaySFX("SFX_MoneyCollect", true, 0.8f);
  EXPECT_EQ(StartsOf("SFX_MoneyCollect").size(), 3u);
  BMUtils::ClearSfxIdCache();
  BMUtils::PlaySFX("SFX_MoneyCollect", true, 0.8f);
  EXPECT_EQ(StartsOf("SFX_MoneyCollect").size(), 4u);
}

TEST_F(SoundFxTest, ASecondInstanceOfEitherPersistentComponentStaysOutOfTheWay) {
  KSoundFX* player = AddPlayer({&collect});
  KSoundFX* later = AddPlayer({&spend, &collect});
  EXPECT_EQ(KSoundFX::registered(), player);
  EXPECT_EQ(later->clipMap().size(), 2u);
  BMUtils::PlaySFX("SFX_MoneySpend");  // the later player's clips are its own
  EXPECT_EQ(log.warnings.back(), "Clip not found <SFX_MoneySpend>");
  world.engine.Destroy(&later->node());
  world.engine.Frame(0.1f);
  BMUtils::PlaySFX("SFX_MoneyCollect");
  EXPECT_EQ(records().size(), 1u);

  auto* first = world.engine.sceneManager().GetActiveScene()->CreateRoot("System")->AddComponent<KSystem>();
  auto* second = world.engine.sceneManager().GetActiveScene()->CreateRoot("System2")->AddComponent<KSystem>();
  EXPECT_EQ(KSystem::instance(), first);
  EXPECT_EQ(log.warnings.back(), "Multiple KSystem instance exist!");
  EXPECT_TRUE(second->isDestroyed());
}

// Scenes set the player up with clips by name.
TEST(SoundFxSceneTest, SceneFileGivesThePlayerItsClipsByName) {
  const testing_support::ScopedContentRoot contentRoot(GYMKEEPER_TEST_FIXTURES_DIR);
  engine::AudioSource::Register(engine::ComponentRegistry::Instance());
  KSoundFX::Register();
  KSystem::Register();
  {
    testing_support::TestWorld world;
    const AudioClip& collect = engine::AudioClipLibrary::Instance().Add({"SFX_MoneyCollect", 0.4f, ""});
    const AudioClip& unlock = engine::AudioClipLibrary::Instance().Add({"SFX_Unlock", 1.2f, ""});
    world.LoadSceneFile("scenes/sound_player.json");
    ASSERT_NE(KSoundFX::registered(), nullptr);
    EXPECT_EQ(KSoundFX::registered()->clips, (std::vector<const AudioClip*>{&collect, &unlock}));
    EXPECT_EQ(KSoundFX::registered()->audioPool().size(), 2u);
    auto* ambience = KSoundFX::registered()->node().Find("Ambience")->GetComponent<engine::AudioSource>();
    EXPECT_EQ(ambience->playingClip(), &unlock);
    EXPECT_EQ(ambience->rolloffMode, engine::AudioRolloffMode::Linear);

    try {
      engine::SceneLoader::LoadSceneFile("scenes/sound_player_unknown_clip.json");
      ADD_FAILURE() << "loaded";
    } catch (const engine::ContentError& e) {
      EXPECT_NE(std::string(e.what()).find("scenes/sound_player_unknown_clip.json"), std::string::npos)
          << e.what();
      EXPECT_NE(std::string(e.what()).find("component KSoundFX"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("clips[1]"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("no audio clip is named \"SFX_Nope\""), std::string::npos)
          << e.what();
    }
  }
}

}  // namespace
