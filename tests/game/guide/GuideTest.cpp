#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/store/PlayerPrefs.h"
#include "game/flow/StateDump.h"
#include "game/guide/GuideModule.h"
#include "game/guide/GuideRecord.h"
#include "game/guide/GuideView.h"
#include "game/places/items/ItemToiletController.h"
#include "game/ui/HudManager.h"
#include "game/ui/huds/RoomSlotView.h"
#include "game/ui/huds/RoomUpgradeHudMediator.h"
#include "support/FirstStepsGym.h"
#include "tests/engine/ScopedTempDir.h"

namespace {

using engine::PlayerPrefs;
using Game::GuideStep;
using Game::ItemController;

constexpr int kAllSteps = 127;

class GuideTest : public ::testing::Test {
 protected:
  GuideTest() { gym.emplace(data.path()); }

  // The WC's first cabin has had its visits: it waits for a towel as soon as the WC is bought.
  static void SeedCashAndAWornCabin() {
    PlayerPrefs::SetString("model", R"({"Cash":100,"Hotel":2})");
    PlayerPrefs::SetInt("VisitsCountHotel2Room1Cabine0", 3);
  }

  Game::GuideModule& Guide() const { return gym->Module<Game::GuideModule>(); }
  Game::GuideView& View() const { return *gym->game.Find<Game::GuideView>(); }
  Game::StateDump::Json Dumped() const { return Game::StateDump::Of(gym->Manager(), 0).root()["guide"]; }
  static int Stored() { return PlayerPrefs::GetInt(Game::GuideRecord::kKey, 0); }
  static bool StoredDone(GuideStep step) { return (Stored() & (1 << static_cast<int>(step))) != 0; }

  // The guide shows the step over the item: in the module, in the dump, and with its arrow and a path.
  void ExpectShows(GuideStep step, const ItemController& item) const {
    SCOPED_TRACE(std::string(Game::GuideStepName(step)));
    ASSERT_TRUE(Guide().ShownStep().has_value());
    EXPECT_EQ(Game::GuideStepName(*Guide().ShownStep()), Game::GuideStepName(step));
    EXPECT_EQ(Guide().ShownItem(), &item);
    EXPECT_EQ(Dumped(),
              (Game::StateDump::Json{{"step", Game::GuideStepName(step)},
                                     {"target", Game::StateDump::Position(item.node().position())}}));
    EXPECT_TRUE(View().IsShown());
  }
  void ExpectShowsNothing() const {
    EXPECT_FALSE(Guide().ShownStep().has_value());
    EXPECT_TRUE(Dumped().is_null());
    EXPECT_FALSE(View().IsShown());
    EXPECT_EQ(View().DotsShown(), 0);
  }
  void PickFirstLook() {
    for (const auto& hud : gym->game.RootContext().Get<Game::HudManager>()->AdditionalHuds())
      if (auto* picker = dynamic_cast<Game::RoomUpgradeHudMediator*>(hud.get())) {
        ASSERT_FALSE(picker->Slots().empty());
        picker->Slots().front()->OnSlotButtonClick();
      }
    gym->game.RunFrames(1);
  }

  // The game closed and started again on the same store.
  void Restart() {
    gym.reset();
    gym.emplace(data.path());
    gym->Boot();
  }

  engine::ScopedTempDir data;
  std::optional<testing_support::FirstStepsGym> gym;
};

// A new player is led through every first step in turn, each stored the moment it is done; after the last
// one the guide is gone, and it stays gone when the game starts again.
TEST_F(GuideTest, LeadsANewPlayerThroughTheFirstStepsAndIsGoneForGoodAfterTheLast) {
  SeedCashAndAWornCabin();
  gym->Boot();
  ASSERT_TRUE(gym->RunUntil([&] { return gym->Desk(0).Model().Duration > 0.0f; }, 5.0f));
  gym->game.RunFrames(1);
  ExpectShows(GuideStep::Desk, gym->Desk(0));
  EXPECT_GE(View().Path().size(), 2u) << "a path from the player to the desk";
  EXPECT_GT(View().DotsShown(), 0);
  EXPECT_FALSE(PlayerPrefs::HasKey(Game::GuideRecord::kKey)) << "nothing is stored before a step is done";

  ASSERT_TRUE(gym->StandOn(gym->Desk(0), [&] { return StoredDone(GuideStep::Desk); }));
  gym->game.RunFrames(1);
  ExpectShows(GuideStep::Room, gym->Machine(gym->Bench()));
  ASSERT_TRUE(gym->RunUntil([&] { return gym->Machine(gym->Bench()).Model().Duration > 0.0f; }, 10.0f));
  gym->game.RunFrames(1);
  ExpectShows(GuideStep::Room, gym->Machine(gym->Bench()));

  ASSERT_TRUE(gym->StandOn(gym->Machine(gym->Bench()), [&] { return StoredDone(GuideStep::Room); }));
  gym->game.RunFrames(1);
  ExpectShows(GuideStep::Cash, gym->Bench().ItemCashPile());

  ASSERT_TRUE(gym->StandOn(gym->Bench().ItemCashPile(), [&] { return StoredDone(GuideStep::Cash); }));
  gym->game.RunFrames(1);
  ExpectShows(GuideStep::Purchase, gym->Curl().ItemBuyUpdate());

  ASSERT_TRUE(gym->StandOn(gym->Curl().ItemBuyUpdate(), [&] { return StoredDone(GuideStep::Purchase); }));
  ASSERT_TRUE(gym->RunUntil([&] { return Guide().ShownItem() == &gym->Bench().ItemBuyUpdate(); }, 3.0f));
  ExpectShows(GuideStep::Upgrade, gym->Bench().ItemBuyUpdate());

  ASSERT_TRUE(gym->StandOn(gym->Bench().ItemBuyUpdate(), [&] { return StoredDone(GuideStep::Upgrade); }));
  PickFirstLook();
  ASSERT_TRUE(gym->RunUntil([&] { return Guide().ShownItem() == &gym->Wc().ItemBuyUpdate(); }, 3.0f));
  ExpectShows(GuideStep::PostWorkoutRoom, gym->Wc().ItemBuyUpdate());

  ASSERT_TRUE(
      gym->StandOn(gym->Wc().ItemBuyUpdate(), [&] { return StoredDone(GuideStep::PostWorkoutRoom); }));
  gym->game.RunFrames(1);
  // Hands empty: first to the towels, then to the cabin that waits.
  const ItemController& towels = *gym->Utility().Items().front();
  const ItemController& cabin = *gym->Wc().CabinesMap().front().first;
  ExpectShows(GuideStep::Towel, towels);
  ASSERT_TRUE(gym->StandOn(towels, [&] { return !gym->Manager().Model.Inventories.empty(); }));
  gym->game.RunFrames(1);
  ExpectShows(GuideStep::Towel, cabin);
  ASSERT_TRUE(gym->StandOn(cabin, [&] { return StoredDone(GuideStep::Towel); }));
  gym->game.RunFrames(1);
  EXPECT_EQ(Stored(), kAllSteps);
  ExpectShowsNothing();

  // More of the same work brings nothing back, nor does a new start.
  gym->game.RunSeconds(8.0f);
  ExpectShowsNothing();
  EXPECT_EQ(gym->game.caughtExceptions(), 0);
  Restart();
  gym->game.RunSeconds(4.0f);
  ExpectShowsNothing();
  EXPECT_EQ(Stored(), kAllSteps);
}

// A step done before its turn is stored at once and not shown when its turn comes.
TEST_F(GuideTest, AStepDoneBeforeItsTurnIsStoredAndSkipped) {
  SeedCashAndAWornCabin();
  gym->Boot();
  ASSERT_TRUE(gym->StandOn(gym->Bench().ItemBuyUpdate(), [&] { return StoredDone(GuideStep::Upgrade); }));
  PickFirstLook();
  EXPECT_EQ(Stored(), 1 << static_cast<int>(GuideStep::Upgrade));
  ASSERT_TRUE(Guide().ShownStep().has_value());
  EXPECT_EQ(Game::GuideStepName(*Guide().ShownStep()), "desk");
}

struct StoreCase {
  const char* what;
  std::vector<std::pair<std::string, int>> stored;  // integer keys seeded before the start
  const char* shown;                                // the step shown after the start; null for none
  int record;                                       // "GuideStepsDone" afterwards; -1 for no key
};

class GuideStore : public GuideTest, public ::testing::WithParamInterface<StoreCase> {};

TEST_P(GuideStore, TheStoredRecordDecidesWhereTheGuideStarts) {
  for (const auto& [key, value] : GetParam().stored) PlayerPrefs::SetInt(key, value);
  gym->Boot();
  gym->game.RunFrames(2);
  if (GetParam().shown == nullptr) {
    ExpectShowsNothing();
  } else {
    ASSERT_TRUE(Guide().ShownStep().has_value());
    EXPECT_EQ(Game::GuideStepName(*Guide().ShownStep()), GetParam().shown);
  }
  if (GetParam().record < 0)
    EXPECT_FALSE(PlayerPrefs::HasKey(Game::GuideRecord::kKey));
  else
    EXPECT_EQ(Stored(), GetParam().record);
}

INSTANTIATE_TEST_SUITE_P(
    Records, GuideStore,
    ::testing::Values(
        StoreCase{"Fresh", {}, "desk", -1},
        // With the desk done and nothing in the rooms or on the piles yet, the curl room for sale is next.
        StoreCase{"DeskDone", {{"GuideStepsDone", 1}}, "purchase", 1},
        StoreCase{"Finished", {{"GuideStepsDone", kAllSteps}}, nullptr, kAllSteps},
        StoreCase{
            "FinishedWithBitsOfANewerGame", {{"GuideStepsDone", kAllSteps | 256}}, nullptr, kAllSteps | 256},
        // A store from before the guide that shows play past the first steps never sees it.
        StoreCase{"OlderStoreWithProgress", {{"HotelProgress2", 5}}, nullptr, kAllSteps},
        StoreCase{"OlderStoreAtLevelTwo", {{"HotelLvl2", 2}}, nullptr, kAllSteps},
        StoreCase{"OlderStoreInAnotherGym", {{"HotelProgress3", 5}}, "desk", -1}),
    [](const ::testing::TestParamInfo<StoreCase>& record) { return std::string(record.param.what); });

}  // namespace
