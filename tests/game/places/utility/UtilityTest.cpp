/*
 * Checks when a towel station appears in the gym, how the player takes towels from its two piles,
 * and what survives a restart or shows in the state dump. The station depends on two conditions,
 * its area being bought and the progress reaching 5, and the tests meet them in either order. Each
 * test builds its own TowelsGym, seeds the stored values and only then calls Boot, since the level
 * start reads them. A pile with a duration above zero is armed; after a pickup it drops to zero
 * until its rest is over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/store/PlayerPrefs.h"
#include "game/flow/GameStartBehaviour.h"
#include "game/flow/StateDump.h"
#include "game/places/areas/AreaController.h"
#include "game/places/items/ItemController.h"
#include "game/places/utility/UtilityController.h"
#include "game/places/utility/states/UtilityPurchasedState.h"
#include "support/TowelsGym.h"

namespace {

using engine::PlayerPrefs;
using testing_support::TowelsGym;

// State names as StateOf returns them; they are compared as text, so they have to match it
// exactly.
constexpr const char* kHidden = "Game.Level.Utility.UtilityState.UtilityHiddenState";
constexpr const char* kStocked = "Game.Level.Utility.UtilityState.UtilityPurchasedState";
constexpr const char* kIdle = "Game.Level.Player.PlayerState.PlayerIdleState";

bool Shown(const Game::UtilityController& utility) {
  return utility.View().MeshesHolder()->activeSelf();
}
// The shell is the counterpart of the station's meshes: the start test expects exactly one of the
// two to be visible.
bool ShellShown(const Game::UtilityController& utility) {
  return utility.View().node().Find("Shell/Outline")->activeSelf();
}

struct StartCase {
  const char* what;
  bool areaBought;
  int progress;
  bool stocked;
};

// The three cases sit around the conditions: progress 5 is enough, 4 is not, and 9 without the
// area is not either.
TEST(Utility, AtLevelStartIsThereOnlyWithItsAreaBoughtAndItsProgressReached) {
  const StartCase cases[] = {
      {"area bought, progress at the target", true, 5, true},
      {"area bought, progress one short", true, 4, false},
      {"progress past the target, area not bought", false, 9, false},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A new gym for each case, so no stored purchase or progress carries over to the next.
    TowelsGym gym;
    if (c.areaBought) PlayerPrefs::SetInt("IsPurchasedHotel2Area2", 1);
    PlayerPrefs::SetInt("HotelProgress2", c.progress);
    gym.Boot();
    Game::UtilityController& utility = gym.Utility();
    EXPECT_EQ(TowelsGym::StateOf(utility), c.stocked ? kStocked : kHidden) << c.what;
    EXPECT_EQ(Shown(utility), c.stocked) << c.what;
    EXPECT_EQ(ShellShown(utility), !c.stocked) << c.what << ": the shell stands in for it until then";
    for (size_t i = 0; i < 2; ++i) {
      EXPECT_EQ(gym.game.Registered(gym.Pile(i)), c.stocked) << c.what << ", pile " << i;
      // A hidden station's piles have duration 0 and are not registered, so they cannot be worked
      // on.
      EXPECT_FLOAT_EQ(gym.Pile(i).Model().Duration, c.stocked ? gym.Config().ToiletPaperFlyTime : 0.0f)
          << c.what << ", pile " << i;
    }
    EXPECT_EQ(utility.Model().ID, "Hotel2Utility0") << c.what;
  }
}

TEST(Utility, ShowsUpFreeTheMomentTheProgressReachesItsTarget) {
  TowelsGym gym;
  PlayerPrefs::SetInt("IsPurchasedHotel2Area2", 1);
  PlayerPrefs::SetInt("HotelProgress2", 3);
  gym.Boot();
  const int cash = gym.game.Manager().Model.Cash;
  // The progress is saved before the event is fired, in the order used for both steps. At 4 the
  // station stays hidden, at 5 it appears, without a frame being run.
  gym.game.Manager().Model.SaveProgress(4);
  gym.game.Manager().FireProgressChanged(4);
  EXPECT_EQ(TowelsGym::StateOf(gym.Utility()), kHidden);
  gym.game.Manager().Model.SaveProgress(5);
  gym.game.Manager().FireProgressChanged(5);
  EXPECT_EQ(TowelsGym::StateOf(gym.Utility()), kStocked);
  EXPECT_TRUE(Shown(gym.Utility()));
  EXPECT_TRUE(gym.game.Registered(gym.Pile(0)));
  EXPECT_EQ(gym.game.Manager().Model.Cash, cash) << "a station costs nothing";
}

TEST(Utility, ProgressReachedBeforeItsAreaShowsItWhenTheAreaIsBought) {
  TowelsGym gym;
  PlayerPrefs::SetInt("HotelLvl2", 2);
  PlayerPrefs::SetInt("HotelProgress2", 9);
  PlayerPrefs::SetString("model", R"({"Cash":500,"Hotel":2})");
  gym.Boot();
  // Progress 9 is well past the target, so only the missing area keeps the station hidden.
  ASSERT_EQ(TowelsGym::StateOf(gym.Utility()), kHidden);
  Game::AreaController& area = *gym.game.Manager().FindArea(2);
  gym.game.StandOnUntil(area.ItemBuyUpdate(), 300, [&] { return area.Model().IsPurchased(); });
  ASSERT_TRUE(area.Model().IsPurchased());
  EXPECT_EQ(TowelsGym::StateOf(gym.Utility()), kStocked);
  // From the seeded 500 the area takes 100 and the station nothing.
  EXPECT_EQ(gym.game.Manager().Model.Cash, 400) << "only the area was paid for";
}

// With the configured fly time f, standing on a pile gives a towel after f, then one every rest + f,
// until the hands are full; the other pile is not touched.
TEST(Utility, StandingOnAPileTakesTowelsOneByOneUpToTheLimitAndSavesEach) {
  TowelsGym gym;
  TowelsGym::SeedStockedStation();
  gym.Boot();
  const float flyTime = gym.Config().ToiletPaperFlyTime;
  const float dt = gym.game.dt();
  const int most = gym.Config().InventoryMax;
  // The test expects a second pickup, which a limit of 1 would never allow.
  ASSERT_GE(most, 2);
  gym.PutPlayerAt(gym.Pile(0).node().position());

  // Stops two frames before the towel is due, which leaves room for rounding; the next step ends
  // two frames after it.
  gym.game.RunSeconds(flyTime - 2 * dt);
  EXPECT_EQ(gym.Carried(), 0u);
  EXPECT_EQ(TowelsGym::StateOf(gym.Player()), "Game.Level.Player.PlayerState.PlayerGetInventoryState");
  gym.game.RunSeconds(4 * dt);
  EXPECT_EQ(gym.Carried(), 1u);
  EXPECT_EQ(gym.CarriedInStore(), 1u) << "saved at once";
  EXPECT_EQ(TowelsGym::StateOf(gym.Player()), kIdle);

  // With fly time f and rest r, the clock now stands at f + r - 2 dt, just before the rest ends.
  // The next run brings it to 2f + r + 2 dt, just past the second pickup.
  gym.game.RunSeconds(Game::Level::Utility::UtilityState::UtilityPurchasedState::_delay - 4 * dt);
  EXPECT_EQ(TowelsGym::StateOf(gym.Player()), kIdle) << "the pile rests";
  EXPECT_LE(gym.Pile(0).Model().Duration, 0.0f);
  EXPECT_TRUE(gym.game.Logged("Not implemented ItemType: UtilityTowel"));
  gym.game.RunSeconds(flyTime + 4 * dt);
  EXPECT_EQ(gym.Carried(), 2u) << "armed again after its rest, then one more pickup";

  gym.game.RunSeconds(static_cast<float>(most) * (flyTime + 1.0f));
  EXPECT_EQ(gym.Carried(), static_cast<size_t>(most)) << "never more than the limit";
  EXPECT_EQ(gym.CarriedInStore(), static_cast<size_t>(most));
  EXPECT_EQ(TowelsGym::StateOf(gym.Player()), kIdle);
  // The limit stops the player, not the pile: the pile is armed again, yet the player stays idle
  // beside it.
  EXPECT_GT(gym.Pile(0).Model().Duration, 0.0f) << "armed, yet not worked with full hands";
  EXPECT_FLOAT_EQ(gym.Pile(1).Model().Duration, flyTime) << "the other pile is untouched";
}

TEST(Utility, AfterARestartIsStockedAgainAndTheCarriedTowelsAreStillThere) {
  TowelsGym gym;
  TowelsGym::SeedStockedStation();
  gym.Boot();
  gym.PutPlayerAt(gym.Pile(1).node().position());
  // Just long enough for one pickup, which leaves pile 1 resting when the level is reloaded.
  gym.game.RunSeconds(gym.Config().ToiletPaperFlyTime + 0.1f);
  ASSERT_EQ(gym.Carried(), 1u);
  const int cash = gym.game.Manager().Model.Cash;

  gym.game.Find<Game::GameStartBehaviour>()->Reload();
  gym.game.RunFrames(3);
  EXPECT_EQ(TowelsGym::StateOf(gym.Utility()), kStocked);
  // The rest is not stored: the pile that was just used is armed again, while the carried towel
  // and the cash are kept.
  EXPECT_FLOAT_EQ(gym.Pile(1).Model().Duration, gym.Config().ToiletPaperFlyTime) << "every pile starts armed";
  EXPECT_EQ(gym.Carried(), 1u);
  EXPECT_EQ(gym.game.Manager().Model.Cash, cash);
}

TEST(Utility, StateDumpShowsTheStationWithWhereItsPilesAreAndWhetherEachCanBeTaken) {
  TowelsGym gym;
  TowelsGym::SeedStockedStation();
  gym.Boot();
  gym.PutPlayerAt(gym.Pile(0).node().position());
  // The extra 0.1 s is shorter than the rest, so pile 0 is still not ready when the dump is taken.
  gym.game.RunSeconds(gym.Config().ToiletPaperFlyTime + 0.1f);  // pile 0 rests after a pickup
  const auto dump = Game::StateDump::Of(gym.game.Manager(), 0).root();
  // Points into the dump, which is a local that lives to the end of the test; it stays null if no
  // place has the id.
  const Game::StateDump::Json* station = nullptr;
  for (const auto& place : dump["places"])
    if (place["id"] == "Hotel2Utility0") station = &place;
  ASSERT_NE(station, nullptr);
  EXPECT_EQ((*station)["type"], "Utility");
  EXPECT_EQ((*station)["state"], kStocked);
  EXPECT_EQ((*station)["purchased"], true);
  const auto& piles = (*station)["piles"];
  ASSERT_EQ(piles.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(piles[i]["type"], "UtilityTowel");
    EXPECT_EQ(piles[i]["position"], Game::StateDump::Position(gym.Pile(i).node().position()));
  }
  // The two piles differ here, which shows that readiness is reported for each pile and not for
  // the station.
  EXPECT_EQ(piles[0]["ready"], false);
  EXPECT_EQ(piles[1]["ready"], true);
  // One pickup gives exactly one entry.
  EXPECT_EQ(dump["carried"], Game::StateDump::Json::array({2}));
}

}  // namespace
