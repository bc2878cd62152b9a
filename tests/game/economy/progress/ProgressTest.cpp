/*
 * Follows points from an award to the stored progress and level. An award is stored as pending at
 * once and launches one star per point; a landing star moves its point from pending to progress
 * and fires PROGRESS_CHANGED. Reaching the current level's threshold then stores the next level,
 * fires LEVEL_CHANGED and opens a level-up screen. Points still pending when the gym is left or
 * the game stops are counted at the next start. All tests but the last use ProgressGym, whose
 * stored values must be written before Boot.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/graphics/Camera.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/characters/player/CameraController.h"
#include "game/characters/player/Joystick.h"
#include "game/economy/progress/UINotificationView.h"
#include "game/economy/progress/UISpritesModuleView.h"
#include "game/flow/GameStartBehaviour.h"
#include "game/flow/GameView.h"
#include "game/flow/LevelView.h"
#include "game/flow/StateDump.h"
#include "game/flow/states/GameLoadLevelState.h"
#include "game/places/entity/EntityHudView.h"
#include "game/places/rooms/RoomController.h"
#include "game/ui/ComponentPoolFactory.h"
#include "game/ui/HudManager.h"
#include "game/ui/huds/GamePlayHudView.h"
#include "game/ui/huds/LevelUpHudMediator.h"
#include "game/ui/huds/LevelUpHudView.h"
#include "game/ui/huds/RoomSlotView.h"
#include "game/ui/huds/RoomUpgradeHudMediator.h"
#include "support/PlacesGymFixture.h"

namespace {

using engine::PlayerPrefs;
using testing_support::PlacesGym;

// A star lands 1.75 s after its launch; launches are 0.1 s apart.
constexpr float kFlight = 1.75f;
constexpr float kSpawnDelay = 0.1f;

// Records the order of events by sampling other state inside the callbacks, which a check after
// the flight could not recover. Both pointers must be set before the handlers are added, since the
// handlers dereference them.
struct ProgressSpy {
  Game::GameManager* manager = nullptr;
  std::vector<int> levelsAtProgress;   // the stored level as each PROGRESS_CHANGED arrives
  std::vector<int> levels;             // LEVEL_CHANGED arguments
  std::vector<size_t> screensAtLevel;  // level-up screens already open as each LEVEL_CHANGED arrives
  Game::HudManager* huds = nullptr;

  void OnProgress(int) { levelsAtProgress.push_back(manager->Model.LoadLvl()); }
  void OnLevel(int lvl) {
    levels.push_back(lvl);
    screensAtLevel.push_back(LevelUpScreens(*huds));
  }
  // Counts mediators rather than views: several rises waiting at once share a single
  // LevelUpHudView but have a mediator each.
  static size_t LevelUpScreens(const Game::HudManager& huds) {
    size_t open = 0;
    for (const auto& hud : huds.AdditionalHuds())
      if (dynamic_cast<Game::LevelUpHudMediator*>(hud.get()) != nullptr) ++open;
    return open;
  }
};

// The places gym (areas 1 and 2, no rooms) with the thresholds each test gives it: rewards[i] is added to
// area i + 1, areas past 2 are added first.
class ProgressGym : public PlacesGym {
 public:
  // The rewards and the spy are added after the gym has started. Points left pending in the store
  // are credited during that start, so they meet thresholds of 0 and the spy does not see them.
  // For {10, 0, 5} areas 1 and 2 exist already and area 3 is added first.
  void Boot(const std::vector<int>& rewards = {}) {
    PlacesGym::Boot();
    Game::LevelView& levelView = *game.Find<Game::LevelView>();
    for (size_t i = 0; i < rewards.size(); ++i) {
      const int area = static_cast<int>(i) + 1;
      if (area > 2) levelView.AddLvl(area);
      levelView.AddReward(area, rewards[i]);
    }
    spy.manager = &game.Manager();
    spy.huds = &Huds();
    game.Manager().PROGRESS_CHANGED.Add(Game::Delegate<int>::Of<&ProgressSpy::OnProgress>(&spy));
    game.Manager().LEVEL_CHANGED.Add(Game::Delegate<int>::Of<&ProgressSpy::OnLevel>(&spy));
  }

  // This and the accessors below look their object up on each call, so they still work after
  // Restart has replaced the scene.
  Game::HudManager& Huds() const { return *game.RootContext().Get<Game::HudManager>(); }
  Game::Joystick& Joystick() const { return *game.Find<Game::GameView>()->Joystick; }
  Game::UISpritesModuleView& Stars() const { return *game.Find<Game::UISpritesModuleView>(); }
  int Progress() const { return game.Manager().Model.LoadProgress(); }
  int Pending() const { return game.Manager().Model.LoadPendingProgress(); }
  int Lvl() const { return game.Manager().Model.LoadLvl(); }
  void Award(int points) { game.Manager().FireAddGameProgress(glm::vec3(0.0f, 0.0f, -3.0f), points); }
  // The last of n stars lands at 1.75 + 0.1 * (n - 1) s, so this waits 0.3 s beyond it. For 12
  // stars that is 3.15 s against a last landing at 2.85 s.
  void AllLanded(int points) { game.RunSeconds(kFlight + kSpawnDelay * static_cast<float>(points) + 0.2f); }
  // Reloads the game on top of the same store, as a stop and a new start would. It neither adds
  // the test's rewards again nor registers the spy again.
  void Restart() {
    game.Find<Game::GameStartBehaviour>()->Reload();
    game.RunFrames(3);
  }

  ProgressSpy spy;
};

// One row of the threshold table. The highest level is one more than the number of areas, so two
// rewards give maxLevels 3. maxProgressAtStart is the total that lvl has to reach, and at the
// highest level it stays the full total.
struct LevelCase {
  const char* name;
  std::vector<int> rewards;  // per area, from area 1
  int lvl;
  int progress;
  int award;
  int maxProgressAtStart;
  int maxLevels;
  int expectedLvl;
  int expectedProgress;
  std::vector<int> expectedRises;
};

// Thresholds are cumulative: the level rises when progress reaches the total of the areas up to it, and
// on past levels whose areas award nothing, never past the highest level.
TEST(Progress, ArrivingStarsRaiseTheLevelAtItsThreshold) {
  // Rewards {10, 5} give totals 10 and 15: starting from 8, an award of 10 ends at 18 and passes
  // both, giving rises {2, 3}. Rewards {10, 0, 5} give 10, 10 and 15: reaching 10 satisfies levels
  // 1 and 2 together, so the level stops at 3. Rewards {10, 5, 0} give 10, 15 and 15, so the point
  // from 14 to 15 lifts level 2 through 3 to 4.
  const std::vector<LevelCase> cases = {
      {"one short of the threshold", {10, 5}, 1, 0, 9, 10, 3, 1, 9, {}},
      {"exactly the threshold", {10, 5}, 1, 0, 10, 10, 3, 2, 10, {2}},
      {"one award across two levels", {10, 5}, 1, 8, 10, 10, 3, 3, 18, {2, 3}},
      {"already at the highest level", {10, 5}, 3, 15, 4, 15, 3, 3, 19, {}},
      {"an area worth nothing is passed at once", {10, 0, 5}, 1, 9, 1, 10, 4, 3, 10, {2, 3}},
      {"a last area worth nothing still leads to the highest level",
       {10, 5, 0},
       2,
       14,
       1,
       15,
       4,
       4,
       15,
       {3, 4}},
  };
  for (const LevelCase& c : cases) {
    SCOPED_TRACE(c.name);
    ProgressGym gym;
    // The level and progress are written before Boot so that the gym starts from them.
    PlayerPrefs::SetInt("HotelLvl2", c.lvl);
    PlayerPrefs::SetInt("HotelProgress2", c.progress);
    gym.Boot(c.rewards);
    Game::LevelView& levelView = *gym.game.Find<Game::LevelView>();
    EXPECT_EQ(levelView.MaxProgress(c.lvl), c.maxProgressAtStart);
    EXPECT_EQ(levelView.MaxLevels(), c.maxLevels);

    gym.Award(c.award);
    EXPECT_EQ(gym.Pending(), c.award) << "stored at once, before any star lands";
    EXPECT_FALSE(gym.Joystick().enabled()) << "no steering while stars fly";
    // Ends 0.1 s before the first star can land, when the award must still be wholly pending.
    gym.game.RunSeconds(kFlight - 0.1f);
    EXPECT_EQ(gym.Progress(), c.progress) << "no star has landed yet";

    gym.AllLanded(c.award);
    EXPECT_EQ(gym.Progress(), c.expectedProgress);
    EXPECT_EQ(PlayerPrefs::GetInt("HotelProgress2"), c.expectedProgress);
    EXPECT_EQ(gym.Pending(), 0);
    EXPECT_EQ(gym.Lvl(), c.expectedLvl);
    EXPECT_EQ(gym.spy.levels, c.expectedRises);
    EXPECT_EQ(ProgressSpy::LevelUpScreens(gym.Huds()), c.expectedRises.size()) << "one screen per rise";
    // Each rise is stored before LEVEL_CHANGED and its screen opens after it; progress listeners see the
    // level the point was earned at.
    for (size_t i = 0; i < gym.spy.screensAtLevel.size(); ++i) EXPECT_EQ(gym.spy.screensAtLevel[i], i);
    // PROGRESS_CHANGED fires once per star. The first entry must hold the starting level even
    // where that first point already raises it, because the level is stored after the event.
    ASSERT_EQ(gym.spy.levelsAtProgress.size(), static_cast<size_t>(c.award));
    EXPECT_EQ(gym.spy.levelsAtProgress.front(), c.lvl);
    EXPECT_TRUE(gym.Joystick().enabled());
    EXPECT_EQ(gym.Stars().ProgressSpritePool()->CountInstances(), 0u) << "every star went back to its pool";
  }
}

// Zero and negative awards must leave the pending count alone and must not disable the joystick,
// since no landing star would enable it again.
TEST(Progress, AnAwardOfNothingLaunchesNothing) {
  ProgressGym gym;
  gym.Boot({10, 5});
  gym.Award(0);
  gym.Award(-3);
  EXPECT_TRUE(gym.Joystick().enabled());
  EXPECT_EQ(gym.Stars().FlightsInAir(), 0u);
  EXPECT_EQ(gym.Pending(), 0);
  gym.AllLanded(1);
  EXPECT_EQ(gym.Progress(), 0);
}

// Stopping the game with stars in the air keeps their points: they count at the next start, with the
// level check, whether none or some of the stars had landed.
TEST(Progress, PointsInFlightWhenTheGameStopsCountAtTheNextStart) {
  // At 0.5 s no star has landed. At 2.0 s the stars due at 1.75, 1.85 and 1.95 s have, leaving 9
  // of the 12 points pending.
  for (const float flown : {0.5f, kFlight + 0.25f}) {
    SCOPED_TRACE(flown);
    ProgressGym gym;
    gym.Boot({10, 5});
    gym.Award(12);
    gym.game.RunSeconds(flown);
    const int landed = gym.Progress();
    // Each point is either landed or pending, so the two counts add up to the award at whatever
    // moment the game stops.
    EXPECT_EQ(landed + gym.Pending(), 12);
    EXPECT_EQ(landed == 0, flown < kFlight);

    // The reloaded gym's areas award nothing (the test's rewards went with the old scene), so its
    // thresholds are 0 and 0: the first point takes the level to the top, one rise at a time.
    gym.Restart();
    EXPECT_EQ(gym.Progress(), 12);
    EXPECT_EQ(gym.Pending(), 0);
    EXPECT_EQ(gym.Lvl(), 3);
    EXPECT_EQ(ProgressSpy::LevelUpScreens(gym.Huds()), 2u) << "the rises still open their rewards";
    gym.AllLanded(12);
    EXPECT_EQ(gym.Progress(), 12) << "stars of the stopped flight never land twice";
    EXPECT_EQ(Game::StateDump::Of(gym.game.Manager(), 0).root()["pendingProgress"], 0);
  }
}

// Both rows boot without rewards, so the thresholds are 0. In the first, 1000 + 2147483000 would
// pass the int range; progress stops at 2147483647 and the level goes to its top. In the second,
// the negative count is reset and nothing is credited, so the level stays at 1 although 1000 is
// past the threshold: the level check comes with a credited point.
TEST(Progress, ADamagedPendingCountNeitherHangsTheStartNorSwallowsAwards) {
  struct Case {
    const char* name;
    int pending;
    int expectedProgress;
    int expectedLvl;
    const char* error;
  };
  const std::vector<Case> cases = {
      {"far more than any gym gives", 2147483000, 2147483647, 3, nullptr},
      {"negative", -5, 1000, 1,
       "UISpritesModule: stored \"HotelProgressPending2\" is -5, not a count of points; it is reset to 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgressGym gym;
    PlayerPrefs::SetInt("HotelProgress2", 1000);
    PlayerPrefs::SetInt("HotelProgressPending2", c.pending);
    gym.Boot();
    EXPECT_EQ(gym.Progress(), c.expectedProgress);
    EXPECT_EQ(gym.Pending(), 0);
    EXPECT_EQ(gym.Lvl(), c.expectedLvl);
    if (c.error != nullptr) {
      EXPECT_TRUE(gym.game.Logged(c.error));
      gym.Award(3);
      // Added to a leftover -5, this award would have read -2 and its points would have been lost.
      EXPECT_EQ(gym.Pending(), 3) << "a later award is kept whole";
    }
  }
}

TEST(Progress, LeavingTheGymMidFlightClosesItsScreensAndKeepsThePoints) {
  ProgressGym gym;
  gym.Boot({2, 50});
  gym.Award(4);
  // At 1.9 s the stars due at 1.75 and 1.85 s have landed. Those 2 points meet area 1's threshold
  // of 2, so there is one rise while the other 2 points are still pending.
  gym.game.RunSeconds(kFlight + 0.15f);
  ASSERT_EQ(gym.Lvl(), 2);
  ASSERT_EQ(ProgressSpy::LevelUpScreens(gym.Huds()), 1u);
  ASSERT_EQ(gym.Pending(), 2);

  // Leaving the play state has to clean up before the next gym loads: the open screen closes, the
  // stars return to their pool and the flight ends without crediting its points, which stay in the
  // store.
  gym.game.RootContext().Get<Game::GameStateManager>()->SwitchToState(
      std::make_unique<Game::States::GameLoadLevelState>());
  EXPECT_EQ(ProgressSpy::LevelUpScreens(gym.Huds()), 0u);
  EXPECT_FALSE(gym.game.Find<Game::LevelUpHudView>()->IsActive());
  EXPECT_EQ(gym.Stars().ProgressSpritePool()->CountInstances(), 0u);
  EXPECT_EQ(gym.Stars().FlightsInAir(), 0u);
  EXPECT_EQ(PlayerPrefs::GetInt("HotelProgressPending2"), 2);
  // These frames let the load state bring the gym up again, and its start credits the 2 stored
  // points.
  gym.game.RunFrames(5);
  EXPECT_EQ(gym.Progress(), 4) << "the gym played next counts them";
  EXPECT_EQ(gym.Pending(), 0);
}

TEST(Progress, OverlappingFlightsCreditEachStarOnceAndFreeTheJoystickAfterTheLast) {
  ProgressGym gym;
  gym.Boot({10, 5});
  int changes = 0;
  // The delegate keeps a pointer to this local counter, and gym is destroyed after it, so the
  // handler is removed at the end of the test.
  struct Counter {
    int* count;
    void On(int) { ++*count; }
  } counter{&changes};
  gym.game.Manager().PROGRESS_CHANGED.Add(Game::Delegate<int>::Of<&Counter::On>(&counter));

  // The first three stars land at 1.75, 1.85 and 1.95 s. The second award starts at 0.15 s and its
  // four land from 1.90 to 2.20 s, so landings of both flights interleave.
  gym.Award(3);
  gym.game.RunSeconds(0.15f);
  gym.Award(4);
  EXPECT_EQ(gym.Pending(), 7);
  EXPECT_EQ(Game::StateDump::Of(gym.game.Manager(), 0).root()["pendingProgress"], 7);
  // The first flight's last star lands at 1.95 s, the second flight's last at 2.2 s.
  gym.game.RunSeconds(kFlight + 0.2f + 0.05f - 0.15f);
  // The clock stands at 2.0 s. The count is of flights, one per award, not of stars: the first
  // flight is over and the second still has stars to land.
  EXPECT_EQ(gym.Stars().FlightsInAir(), 1u);
  EXPECT_FALSE(gym.Joystick().enabled()) << "the second flight is still in the air";
  gym.AllLanded(4);
  EXPECT_EQ(changes, 7);
  EXPECT_EQ(gym.Progress(), 7);
  EXPECT_EQ(gym.Pending(), 0);
  EXPECT_TRUE(gym.Joystick().enabled());
  gym.game.Manager().PROGRESS_CHANGED.Remove(Game::Delegate<int>::Of<&Counter::On>(&counter));
}

// The reward is paid when the screen is closed, not when the level rises. Thresholds here are 2
// and 7, and a rise is worth 500 cash.
TEST(Progress, TheLevelUpScreenPaysItsRewardAndShowsTheNewArea) {
  ProgressGym gym;
  gym.Boot({2, 5});
  gym.WaitForSplash();
  const int cash = gym.game.Manager().Model.Cash;
  gym.Award(2);
  gym.AllLanded(2);
  ASSERT_EQ(gym.Lvl(), 2);
  Game::LevelUpHudView& screen = *gym.game.Find<Game::LevelUpHudView>();
  ASSERT_TRUE(screen.IsActive());
  EXPECT_EQ(screen.LvlText()->text(), "2");
  EXPECT_EQ(screen.RewardText()->text(), "<sprite=\"CashIcon\" index=0> 500");

  gym.game.Click(screen.CloseButton()->node());
  EXPECT_FALSE(screen.IsActive());
  EXPECT_EQ(ProgressSpy::LevelUpScreens(gym.Huds()), 0u);
  EXPECT_EQ(gym.game.Manager().Model.Cash, cash + 500);
  // Loading a fresh model from the store shows that the cash was written, not merely changed in
  // memory.
  EXPECT_EQ(Game::GameModel::Load(*gym.game.RootContext().Get<Game::GameConfig>()).Cash, cash + 500)
      << "saved";
  EXPECT_EQ(gym.game.Find<Game::GameView>()->CameraController->GetTarget(),
            &gym.Area(2).View().HudView()->node())
      << "the camera shows the area the new level opens";

  // Two rises before the screen is closed: one press pays both and closes the screen.
  gym.Award(5);
  gym.AllLanded(5);
  ASSERT_EQ(gym.Lvl(), 3);
  EXPECT_EQ(ProgressSpy::LevelUpScreens(gym.Huds()), 1u);
  // Setting the stored level and progress back lets the same gym rise twice more while the level 3
  // screen is still open. The 7 points pass both 2 and 7, so three screens wait. One press pays 3
  // * 500, which with the earlier 500 makes 2000.
  gym.game.Manager().Model.SaveLvl(1);
  gym.game.Manager().Model.SaveProgress(0);
  gym.Award(7);
  gym.AllLanded(7);
  ASSERT_EQ(ProgressSpy::LevelUpScreens(gym.Huds()), 3u);
  gym.game.Click(screen.CloseButton()->node());
  EXPECT_FALSE(screen.IsActive());
  EXPECT_EQ(ProgressSpy::LevelUpScreens(gym.Huds()), 0u);
  EXPECT_EQ(gym.game.Manager().Model.Cash, cash + 2000);
}

// The overlay's bar counts cumulative progress toward the current level's threshold, which it reads
// again at every rise, and reads "Max" at the highest level.
TEST(Progress, TheGameplayBarFollowsEveryPointAndTheThresholdOfEachLevel) {
  ProgressGym gym;
  gym.Boot({10, 15});
  Game::GamePlayHudView& hud = *gym.game.Find<Game::GamePlayHudView>();
  // The totals are 10 and 25. At level 2 the bar reads 12/25, not 2/15, because progress is not
  // set back at a rise, and the fill is 12 / 25 = 0.48.
  gym.Award(12);
  gym.AllLanded(12);
  ASSERT_EQ(gym.Lvl(), 2);
  EXPECT_EQ(hud.LvlText()->text(), "2");
  EXPECT_EQ(hud.ProgressText()->text(), "12/25");
  EXPECT_FLOAT_EQ(hud.ProgressFillImage()->fillAmount(), 0.48f);

  gym.Award(1);
  gym.AllLanded(1);
  EXPECT_EQ(hud.ProgressText()->text(), "13/25") << "each landing star redraws the bar";
  // 13 + 12 = 25 meets the last threshold, so the level reaches its top and the bar is full
  // whatever the progress is.
  gym.Award(12);
  gym.AllLanded(12);
  ASSERT_EQ(gym.Lvl(), 3);
  EXPECT_EQ(hud.LvlText()->text(), "3");
  EXPECT_EQ(hud.ProgressText()->text(), "Max");
  EXPECT_FLOAT_EQ(hud.ProgressFillImage()->fillAmount(), 1.0f);
}

TEST(Progress, ALockedAreaShowsTheLevelItNeedsAboveItsSpot) {
  ProgressGym gym;
  gym.Boot();
  Game::ComponentPoolFactory& notices =
      *gym.game.NodeAt("Hud/Notices").GetComponent<Game::ComponentPoolFactory>();
  Game::ItemController& spot = gym.Area(2).ItemBuyUpdate();
  const engine::Camera& camera = *gym.game.Find<Game::GameView>()->CameraController->Camera();
  // Raises the spot's event directly, without walking the player there. Area 2 is locked at level
  // 1, so the notice appears instead of a purchase.
  spot.FirePlayerOnItem();
  // The expected place is 1.5 units above the spot in the world, projected to the screen. It is
  // computed before time runs on, while the notice has not yet risen.
  const glm::vec3 above = camera.WorldToScreenPoint(spot.node().position() + glm::vec3(0.0f, 1.5f, 0.0f));
  ASSERT_EQ(notices.CountInstances(), 1u);
  auto& notice = *notices.Instances().front()->GetComponent<Game::UINotificationView>();
  EXPECT_EQ(notice.Text()->text(), "Reach Level 2 To Unlock");
  EXPECT_EQ(notice.LvlText()->text(), "2");
  EXPECT_NEAR(notice.RectTransform()->position().x, above.x, 0.5f);
  EXPECT_NEAR(notice.RectTransform()->position().y, above.y, 0.5f);

  gym.game.RunSeconds(2.0f);
  EXPECT_GT(notice.RectTransform()->position().y, above.y + 90.0f) << "it rises";
  EXPECT_EQ(notice.node().localScale(), glm::vec3(1.0f));
  // The notice leaves its pool's active list between 2.0 and 2.6 s. Its node is only deactivated,
  // so the reference taken above can still be read.
  gym.game.RunSeconds(0.6f);
  EXPECT_EQ(notices.CountInstances(), 0u) << "gone back to its pool once risen";
  EXPECT_FALSE(notice.node().activeSelf());
}

// Gym 2 as shipped: its first room is bought from the start and its first upgrade (5 points) is open at
// once. The reward is owed from the payment on, whether the look is picked or the game stops first.
TEST(Progress, ARoomUpgradesRewardCountsOnceWhetherTheLookIsPickedOrTheGameStops) {
  for (const bool pick : {true, false}) {
    SCOPED_TRACE(pick ? "look picked" : "stopped with the picker open");
    testing_support::GameHarness game;
    PlayerPrefs::SetString("model", R"({"Cash":100,"Hotel":2})");
    game.Boot();
    game.RunFrames(3);
    Game::GameManager* manager = game.RootContext().Get<Game::GameManager>();
    Game::RoomController& room = *manager->Rooms.front();
    game.StandOnUntil(room.ItemBuyUpdate(), 600, [&] { return room.Model().Lvl != 0; });
    ASSERT_EQ(room.Model().Lvl, 1);
    // The 5 points are booked at the payment, before a look is chosen, which is what lets them
    // survive a stop with the picker open.
    EXPECT_EQ(manager->Model.LoadPendingProgress(), 5);

    if (pick) {
      Game::RoomUpgradeHudMediator* picker = nullptr;
      for (const auto& hud : game.RootContext().Get<Game::HudManager>()->AdditionalHuds())
        if (auto* found = dynamic_cast<Game::RoomUpgradeHudMediator*>(hud.get())) picker = found;
      ASSERT_NE(picker, nullptr);
      // Picking launches the stars for points already booked. Adding them again here would count
      // the reward twice.
      picker->Slots().front()->OnSlotButtonClick();
      EXPECT_EQ(manager->Model.LoadPendingProgress(), 5) << "the stars show what is owed, they add nothing";
      game.RunSeconds(kFlight + kSpawnDelay * 5.0f + 0.2f);
    } else {
      game.Find<Game::GameStartBehaviour>()->Reload();
      game.RunFrames(3);
      // The manager is looked up again because the reload has replaced the scene it was found in.
      manager = game.RootContext().Get<Game::GameManager>();
    }
    EXPECT_EQ(manager->Model.LoadProgress(), 5);
    EXPECT_EQ(manager->Model.LoadPendingProgress(), 0);
  }
}

}  // namespace
