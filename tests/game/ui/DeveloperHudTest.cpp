#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/characters/player/Joystick.h"
#include "game/flow/GameConfig.h"
#include "game/flow/GameView.h"
#include "game/flow/LevelView.h"
#include "game/shell/UpdateNotifyHelper.h"
#include "game/ui/HudManager.h"
#include "game/ui/huds/DeveloperHudMediator.h"
#include "game/ui/huds/GamePlayHudView.h"
#include "game/ui/huds/NotEnoughCashHudMediator.h"
#include "game/ui/huds/SettingsHudMediator.h"
#include "support/PlacesGymFixture.h"
#include "tests/game/shell/ShellContent.h"

namespace {

using engine::PlayerPrefs;
using testing_support::PlacesGym;

// The places gym at level 2 with some progress, past its splash, with the developer screen opened from
// the gameplay overlay's developer button. Levels 1 and 2 take 10 and 20 points.
class DeveloperHud : public testing::Test {
 protected:
  void SetUp() override {
    PlayerPrefs::SetString("model", R"({"Cash":120,"Hotel":2})");
    PlayerPrefs::SetInt("HotelLvl2", 2);
    PlayerPrefs::SetInt("HotelProgress2", 3);
    gym.Boot();
    gym.WaitForSplash();
    // The little gym's places give no progress; these rewards give its levels room for the sliders.
    Level().AddReward(1, 10);
    Level().AddReward(2, 20);
    // This test machine is no developer device, so the button is hidden; its handler is what opens it.
    Game::GamePlayHudView& overlay = *gym.game.Find<Game::GamePlayHudView>();
    ASSERT_FALSE(overlay.DeveloperButton()->node().activeSelf());
    overlay.DeveloperButton()->onClick.Invoke();
    developer = dynamic_cast<Game::DeveloperHudMediator*>(Huds().AdditionalHuds().back().get());
    ASSERT_NE(developer, nullptr);
  }

  Game::HudManager& Huds() const { return *gym.game.RootContext().Get<Game::HudManager>(); }
  Game::DeveloperHudView& View() const { return *gym.game.Find<Game::DeveloperHudView>(); }
  Game::LevelView& Level() const { return *gym.game.Find<Game::LevelView>(); }
  bool JoystickOn() const { return gym.game.Find<Game::GameView>()->Joystick->enabled(); }
  std::string TextAt(const std::string& path) const {
    return gym.game.NodeAt(path).GetComponent<engine::ui::Text>()->text();
  }
  template <class T>
  int Count() const {
    int count = 0;
    for (const auto& hud : Huds().AdditionalHuds()) count += dynamic_cast<T*>(hud.get()) != nullptr;
    return count;
  }

  PlacesGym gym;
  Game::DeveloperHudMediator* developer = nullptr;
};

TEST_F(DeveloperHud, ShowsTheStoredProgressAndLevelWithinTheGymsLimitsAndRestsTheJoystick) {
  ASSERT_GT(Level().MaxProgress(2), 3);
  EXPECT_TRUE(View().IsActive());
  EXPECT_FALSE(JoystickOn());
  EXPECT_FALSE(View().AddCashButton()->node().activeSelf()) << "cash is added on developer devices only";
  EXPECT_FALSE(View().ResetButton()->node().activeSelf());

  EXPECT_EQ(View().ProgressSlider()->minValue(), 0.0f);
  EXPECT_EQ(View().ProgressSlider()->maxValue(), static_cast<float>(Level().MaxProgress(2)));
  EXPECT_EQ(TextAt("Hud/Developer/Panel/Progress/Min"), "0");
  EXPECT_EQ(TextAt("Hud/Developer/Panel/Progress/Max"), std::to_string(Level().MaxProgress(2)));
  EXPECT_EQ(View().ProgressText()->text(), "Progress 3");
  EXPECT_EQ(View().LvlSlider()->minValue(), 1.0f);
  EXPECT_EQ(View().LvlSlider()->maxValue(), static_cast<float>(Level().MaxLevels()));
  EXPECT_EQ(TextAt("Hud/Developer/Panel/Level/Max"), std::to_string(Level().MaxLevels()));
  EXPECT_EQ(View().LvlText()->text(), "Level 2");

  gym.game.Click(View().CloseButton()->node());
  EXPECT_FALSE(View().IsActive());
  EXPECT_TRUE(JoystickOn());
  EXPECT_EQ(Count<Game::DeveloperHudMediator>(), 0);
}

// A slider stores its value when it is let go, not while it is dragged, and the places and the overlay
// hear the stored progress and level.
TEST_F(DeveloperHud, LettingGoOfASliderStoresProgressAndLevelAndRaisesTheirEvents) {
  struct Listener {
    int progress = -1;
    int lvl = -1;
    void OnProgress(int value) { progress = value; }
    void OnLvl(int value) { lvl = value; }
  } heard;
  gym.game.Manager().PROGRESS_CHANGED.Add(Game::Delegate<int>::Of<&Listener::OnProgress>(&heard));
  gym.game.Manager().LEVEL_CHANGED.Add(Game::Delegate<int>::Of<&Listener::OnLvl>(&heard));

  const int midProgress = static_cast<int>(std::round(Level().MaxProgress(2) / 2.0f));
  gym.game.Click(View().ProgressSlider()->node());
  EXPECT_EQ(View().ProgressText()->text(), "Progress " + std::to_string(midProgress));
  EXPECT_EQ(PlayerPrefs::GetInt("HotelProgress2"), midProgress);
  EXPECT_EQ(heard.progress, midProgress);
  EXPECT_EQ(heard.lvl, 2);

  const engine::ui::Rect rect =
      View().LvlSlider()->node().GetComponent<engine::ui::RectTransform>()->screenRect();
  engine::Input::InjectPointerDown(0, rect.center());
  gym.game.RunFrames(1);
  engine::Input::InjectPointerMove(0, {rect.max.x - 1.0f, rect.center().y});
  gym.game.RunFrames(1);
  EXPECT_EQ(View().LvlText()->text(), "Level " + std::to_string(Level().MaxLevels()));
  EXPECT_EQ(PlayerPrefs::GetInt("HotelLvl2"), 2) << "nothing is stored while the slider is held";
  engine::Input::InjectPointerUp(0, {rect.max.x - 1.0f, rect.center().y});
  gym.game.RunFrames(1);
  EXPECT_EQ(PlayerPrefs::GetInt("HotelLvl2"), Level().MaxLevels());
  EXPECT_EQ(heard.lvl, Level().MaxLevels());
  EXPECT_EQ(TextAt("Hud/GamePlay/TopBar/Level/Number"), std::to_string(Level().MaxLevels()));
  EXPECT_EQ(TextAt("Hud/GamePlay/TopBar/Progress/Text"), "Max") << "the overlay redraws at the top level";

  gym.game.Manager().PROGRESS_CHANGED.Remove(Game::Delegate<int>::Of<&Listener::OnProgress>(&heard));
  gym.game.Manager().LEVEL_CHANGED.Remove(Game::Delegate<int>::Of<&Listener::OnLvl>(&heard));
}

TEST_F(DeveloperHud, AddsCashAndKeepsIt) {
  developer->OnAddCashButtonClick();
  EXPECT_EQ(gym.game.Manager().Model.Cash, 1120);
  EXPECT_EQ(TextAt("Hud/GamePlay/TopBar/Cash/Amount"), "1.1k");
  EXPECT_NE(PlayerPrefs::GetString("model").find(R"("Cash":1120)"), std::string::npos);
}

// Restarting keeps the store; resetting wipes it first. Either way the game starts up afresh.
TEST_F(DeveloperHud, RestartsTheGameWithTheStoreKeptOrWiped) {
  developer->OnAddCashButtonClick();
  gym.game.Click(View().LoadGameplayButton()->node());
  gym.game.RunFrames(3);
  gym.WaitForSplash();
  EXPECT_FALSE(gym.game.NodeAt("Hud/Developer").activeSelf());
  EXPECT_EQ(gym.game.Manager().Model.Cash, 1120);
  EXPECT_EQ(gym.game.Manager().Model.LoadLvl(), 2);

  gym.game.Find<Game::GamePlayHudView>()->DeveloperButton()->onClick.Invoke();
  dynamic_cast<Game::DeveloperHudMediator&>(*Huds().AdditionalHuds().back()).OnResetButtonClick();
  EXPECT_FALSE(PlayerPrefs::HasKey("HotelLvl2"));
  EXPECT_FALSE(PlayerPrefs::HasKey("HotelProgress2"));
  gym.game.RunFrames(3);
  gym.WaitForSplash();
  EXPECT_EQ(gym.game.Manager().Model.Cash, Game::GameConfig::Load().DefaultCash);
  EXPECT_EQ(gym.game.Manager().Model.LoadLvl(), 1);
}

// The two screens that only the developer screen opens.
TEST_F(DeveloperHud, OpensTheSettingsAndNotEnoughCashScreensWhichCloseFromTheirButtons) {
  gym.game.Click(View().SettingsButton()->node());
  Game::SettingsHudView& settings = *gym.game.Find<Game::SettingsHudView>();
  ASSERT_TRUE(settings.IsActive());
  gym.game.Click(settings.CloseButton()->node());
  EXPECT_FALSE(settings.IsActive());
  EXPECT_EQ(Count<Game::SettingsHudMediator>(), 0);

  Game::NotEnoughCashHudView& notEnough = *gym.game.Find<Game::NotEnoughCashHudView>();
  for (engine::ui::Button* button : {notEnough.GetCashButton(), notEnough.CloseButton()}) {
    gym.game.Click(View().NotEnoughCashButton()->node());
    ASSERT_TRUE(notEnough.IsActive());
    gym.game.Click(button->node());
    EXPECT_FALSE(notEnough.IsActive()) << button->node().name();
  }
  EXPECT_EQ(gym.game.Manager().Model.Cash, 120) << "the get-cash button only closes the screen";
  EXPECT_TRUE(View().IsActive()) << "the developer screen stays open beneath";
}

// The shell's prompts that nothing else in the game opens.
TEST_F(DeveloperHud, OpensTheUpdateNoticeAndTheReviewPrompt) {
  gym.game.Click(View().UpdateNoticeButton()->node());
  EXPECT_TRUE(UpdateNotifyHelper::IsVisiblePopup());
  UpdateNotifyHelper::HidePopup();
  gym.game.Click(View().ReviewButton()->node());
  EXPECT_EQ(testing_support::CountAnalytics(gym.game.dataDir(), "log_event", "prompt_ratings"), 1);
}

}  // namespace
