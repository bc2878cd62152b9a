#include <string>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Vibrator.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/flow/GameConfig.h"
#include "game/shell/AudioManager.h"
#include "game/shell/BMUtils.h"
#include "game/shell/Haptics.h"
#include "game/shell/KSoundFX.h"
#include "game/ui/HudManager.h"
#include "game/ui/huds/SettingSwitchView.h"
#include "game/ui/huds/SettingsHudMediator.h"
#include "support/GameHarness.h"

namespace {

using engine::PlayerPrefs;
using testing_support::GameHarness;

bool EffectsMuted() {
  bool all = true;
  for (const engine::AudioSource* source : KSoundFX::registered()->audioPool()) all = all && source->mute;
  return all;
}

bool EffectsHeard() {
  for (const engine::AudioSource* source : KSoundFX::registered()->audioPool())
    if (source->mute) return false;
  return true;
}

// The game past its splash, with the settings opened from the overlay's cog.
class SettingsHud : public testing::Test {
 protected:
  void Start() {
    game.Boot();
    game.RunSeconds(Game::GameConfig::Load().SplashScreenDuration + 0.1f);
  }
  void Open() {
    game.Click(game.NodeAt("Hud/GamePlay/SettingsButton"));
    ASSERT_TRUE(game.NodeAt("Hud/Settings").activeSelf()) << "the cog opens the settings";
  }
  void Press(const std::string& row) { game.Click(game.NodeAt("Hud/Settings/Panel/" + row + "/Track")); }
  Game::SettingSwitchView& Switch(const std::string& row) {
    return *game.NodeAt("Hud/Settings/Panel/" + row).GetComponent<Game::SettingSwitchView>();
  }
  std::string StateText(const std::string& row) {
    return game.NodeAt("Hud/Settings/Panel/" + row + "/State").GetComponent<engine::ui::Text>()->text();
  }
  int Buzzes() { return game.engine().Service<engine::Vibrator>().buzzes(); }

  GameHarness game;
};

// The music plays from the start, quietly and looped, and every switch starts on.
TEST_F(SettingsHud, AFreshGamePlaysItsMusicAndEverySwitchIsOn) {
  Start();
  engine::AudioSource& music = AudioManager::Instance().bgmSource();
  ASSERT_NE(music.playingClip(), nullptr);
  EXPECT_EQ(music.playingClip()->name, "BGM_Gym");
  EXPECT_TRUE(music.loop);
  EXPECT_LT(music.volume, 0.5f) << "background music stays under the effects";
  EXPECT_FALSE(music.mute);
  EXPECT_TRUE(EffectsHeard());
  Open();
  for (const char* row : {"Music", "Sound", "Vibration"}) {
    EXPECT_TRUE(Switch(row).IsOn()) << row;
    EXPECT_EQ(StateText(row), "On") << row;
  }
}

// Each press flips its switch and stores it at once; the music and the effects fall silent, vibration
// stops buzzing (and answers with a buzz when it is switched back on), and a reopened screen shows what
// is stored.
TEST_F(SettingsHud, EachSwitchStoresItsSettingAndMutesWhatItNames) {
  Start();
  Open();
  Press("Music");
  EXPECT_EQ(PlayerPrefs::GetInt(AudioManager::kMuteBGMKey), 1);
  EXPECT_TRUE(AudioManager::Instance().bgmSource().mute);
  EXPECT_TRUE(AudioManager::Instance().bgmSource().isPlaying()) << "muted, not stopped";
  EXPECT_FALSE(Switch("Music").IsOn());
  EXPECT_EQ(StateText("Music"), "Off");
  EXPECT_TRUE(EffectsHeard()) << "the music switch leaves the effects alone";

  Press("Sound");
  EXPECT_EQ(PlayerPrefs::GetInt(AudioManager::kMuteSFXKey), 1);
  BMUtils::PlaySFX("SFX_Unlock");
  EXPECT_TRUE(EffectsMuted()) << "the game's effects play on muted sources";

  const int buzzes = Buzzes();
  Press("Vibration");
  EXPECT_EQ(PlayerPrefs::GetInt(Haptics::kOffKey), 1);
  Haptics::Buzz(50);
  EXPECT_EQ(Buzzes(), buzzes) << "switched off, nothing buzzes";
  Press("Vibration");
  EXPECT_EQ(PlayerPrefs::GetInt(Haptics::kOffKey), 0);
  EXPECT_EQ(Buzzes(), buzzes + 1) << "switched on, it answers with a buzz";

  game.Click(game.NodeAt("Hud/Settings/Panel/Close"));
  EXPECT_FALSE(game.NodeAt("Hud/Settings").activeSelf());
  Open();
  EXPECT_FALSE(Switch("Music").IsOn());
  EXPECT_FALSE(Switch("Sound").IsOn());
  EXPECT_TRUE(Switch("Vibration").IsOn());
  Press("Sound");
  EXPECT_EQ(PlayerPrefs::GetInt(AudioManager::kMuteSFXKey), 0);
  EXPECT_TRUE(EffectsHeard());
}

// What was switched off stays off at the next start: the music starts muted, and so do the effects.
TEST_F(SettingsHud, StoredMutesHoldFromTheStart) {
  PlayerPrefs::SetInt(AudioManager::kMuteBGMKey, 1);
  PlayerPrefs::SetInt(AudioManager::kMuteSFXKey, 1);
  Start();
  EXPECT_TRUE(AudioManager::Instance().bgmSource().isPlaying());
  EXPECT_TRUE(AudioManager::Instance().bgmSource().mute);
  EXPECT_TRUE(EffectsMuted());
}

}  // namespace
