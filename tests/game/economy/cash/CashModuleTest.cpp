/*
 * Boots the full game, sets an extra cash pile beside the player and follows money from the store
 * to the pile, into the wallet and back to the store. Cash saved for the room is read once, when
 * AddPile registers the pile, so a test must save it before that call. Firing the spot's event
 * stands for one tick of the player on the pile: it moves money at once, while the notes need
 * frames to fly and return to the pool. Tests therefore check amounts straight after firing and
 * notes after running frames.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/store/PlayerPrefs.h"
#include "game/characters/player/PlayerController.h"
#include "game/economy/cash/CashController.h"
#include "game/economy/cash/CashFlow.h"
#include "game/economy/cash/CashModule.h"
#include "game/economy/cash/CashModuleView.h"
#include "game/economy/cash/CashPileView.h"
#include "game/economy/cash/states/CashFlight.h"
#include "game/economy/cash/states/CashIdleState.h"
#include "game/flow/GameConfig.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameState.h"
#include "game/flow/states/GameLoadLevelState.h"
#include "game/flow/states/GamePlayState.h"
#include "game/framework/Context.h"
#include "game/places/entity/EntityModel.h"
#include "game/places/items/ItemController.h"
#include "game/shell/BMUtils.h"
#include "support/GameHarness.h"

namespace Game {
namespace {

using engine::PlayerPrefs;
using Modules::CashModule;

// Names the test's place in the store as well: its pile is kept under the key "CashHotel2Room9".
const std::string kRoom = "Hotel2Room9";

// The least an entity needs to own a pile: one level and no values to recompute, so its cash
// changes only through the test and the cash module.
struct Place : EntityModel {
  Place() : EntityModel(kRoom, 0, EntityType::Room) {}
  int32_t GetLvlLength() const override { return 1; }
  void GetUpdatedValues() override {}
};

// Gym 2 as shipped, with one extra pile (the shipped template) beside the player, registered with the
// cash module the way an earning place registers its own.
class CashModuleTest : public testing::Test {
 protected:
  void SetUp() override {
    // The record of played sounds is static and outlives a test, so it is cleared before the boot;
    // otherwise an earlier test's sound could satisfy a check here.
    BMUtils::ClearSfxIdCache();
    game.Boot();
    game.RunFrames(2);
    play = dynamic_cast<States::GamePlayState*>(game.RootContext().Get<GameStateManager>()->Current());
    ASSERT_NE(play, nullptr);
    gameManager = play->CurrentGameManager();
    for (const auto& levelModule : play->LevelModules())
      if (auto* cash = dynamic_cast<CashModule*>(levelModule.get())) module = cash;
    ASSERT_NE(module, nullptr);
    pool = game.Find<CashModuleView>();
    config = game.RootContext().Get<GameConfig>();
  }

  // The pile stands 3 units beside the player; its cash is what the store holds for it.
  void AddPile() {
    const glm::vec3 at = gameManager->Player->Node().position() + glm::vec3(3.0f, 0.0f, 0.0f);
    pileNode =
        engine::Instantiate(engine::Template::Load("templates/cash_pile.json"), at, glm::quat(1, 0, 0, 0));
    pile = pileNode->GetComponent<CashPileView>();
    game.RunFrames(1);  // the pile is a started part of the scene, as the gym's own piles are
    spot =
        std::make_unique<ItemController>(pileNode->Find("Spot"), config->CashPileRadius, ItemType::CashPile);
    // The amount must be in the place before the pile is registered, since registering draws the
    // packs for what the place holds.
    place.Cash = gameManager->Model.LoadPlaceCash(kRoom);
    module->AddCashPile(pile, spot.get(), &place);
  }

  // Cuts to whole frames and adds one, so at least the asked time passes: 0.03 s at 1/60 s is 1.8
  // frames and becomes 2.
  void Seconds(float seconds) { game.RunFrames(static_cast<int64_t>(seconds / game.dt()) + 1); }

  // Outlive the game, which lets go of them when its play state ends.
  Place place;
  std::unique_ptr<ItemController> spot;
  testing_support::GameHarness game;
  States::GamePlayState* play = nullptr;
  GameManager* gameManager = nullptr;
  CashModule* module = nullptr;
  CashModuleView* pool = nullptr;
  GameConfig* config = nullptr;
  engine::Node* pileNode = nullptr;
  CashPileView* pile = nullptr;
};

// A quarter of the way, at 0.075 s of 0.3 s, the straight line gives (1, 1, -0.5). The arc adds 4
// * 2 * 0.25 * 0.75 = 1.5 to the height, hence 2.5. Halfway it adds the full 2, and at the end
// nothing.
TEST(CashFlightTest, NotesFlyStraightUnderAnArcTwoUnitsHighHalfway) {
  using Level::Cash::States::CashFlight;
  const glm::vec3 start(0.0f, 1.0f, 0.0f);
  const glm::vec3 target(4.0f, 1.0f, -2.0f);
  struct Case {
    float elapsed;
    glm::vec3 position;
  };
  for (const Case& c : std::vector<Case>{
           {0.0f, start}, {0.075f, {1.0f, 2.5f, -0.5f}}, {0.15f, {2.0f, 3.0f, -1.0f}}, {0.3f, target}}) {
    const glm::vec3 at = CashFlight::At(start, target, c.elapsed);
    EXPECT_NEAR(at.x, c.position.x, 1e-5f) << c.elapsed;
    EXPECT_NEAR(at.y, c.position.y, 1e-5f) << c.elapsed;
    EXPECT_NEAR(at.z, c.position.z, 1e-5f) << c.elapsed;
  }
}

TEST_F(CashModuleTest, APileIsCollectedIntoTheWalletAndItsPacksFlyToThePlayer) {
  gameManager->Model.SavePlaceCash(kRoom, 35);
  AddPile();
  EXPECT_EQ(gameManager->Items().back(), spot.get()) << "the spot joins the item registry";
  // At 10 a pack, 35 shows as three packs; the last 5 have no pack but are still collected.
  ASSERT_EQ(pile->Cashes().size(), 3u);
  Seconds(Level::Cash::States::CashFlight::_flyTime);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(pile->Cashes()[i]->node().position(), pile->GetPackPosition(static_cast<int>(i))) << i;
    EXPECT_NE(dynamic_cast<Level::Cash::States::CashIdleState*>(pile->Cashes()[i]->CurrentState()), nullptr);
  }

  const int32_t wallet = gameManager->Model.Cash;
  // Worked out before the event fires, because the tick changes both the pile and the wallet that
  // the amount depends on.
  const int64_t first =
      CashFlow::CollectAmount(35, wallet, config->minCashCollectRate, config->cashCollectDuration, game.dt());
  spot->FirePlayerOnItem();
  EXPECT_EQ(place.Cash, 35 - first);
  EXPECT_EQ(gameManager->Model.Cash, wallet + first);
  EXPECT_EQ(PlayerPrefs::GetString("Cash" + kRoom), std::to_string(35 - first));
  EXPECT_TRUE(BMUtils::sfxName.contains("SFX_MoneyCollect"));

  // The limit of 100 ticks keeps the test from hanging should collecting ever stall; the check
  // after it then fails instead.
  for (int tick = 0; tick < 100 && place.Cash > 0; ++tick) spot->FirePlayerOnItem();
  EXPECT_EQ(place.Cash, 0);
  EXPECT_EQ(gameManager->Model.Cash, wallet + 35);
  EXPECT_EQ(GameModel::FromRecord(PlayerPrefs::GetString("model")).Cash, wallet + 35);
  EXPECT_EQ(PlayerPrefs::GetString("Cash" + kRoom), "0");
  EXPECT_TRUE(pile->Cashes().empty());
  // No frame has run since the first tick, so all three packs are still in flight: they have left
  // the pile's list for the module's.
  EXPECT_EQ(module->TempCashes().size(), 3u);

  // An empty pile gives nothing more.
  spot->FirePlayerOnItem();
  EXPECT_EQ(gameManager->Model.Cash, wallet + 35);

  // The notes reach the player and go back to the pool.
  Seconds(Level::Cash::States::CashFlight::_flyTime + 0.05f);
  EXPECT_TRUE(module->TempCashes().empty());
  EXPECT_EQ(module->NotesCount(), 0u);
  EXPECT_EQ(pool->CountInstances(), 0u);
}

// The reach lies between the two distances tried, 3 units and 0.5. The lookup measures positions
// and answers at once, but the swelling depends on the trigger and needs frames to grow to 1.2.
TEST_F(CashModuleTest, ThePlayerOnThePileFindsItsSpotAndTheSpotSwells) {
  AddPile();
  engine::Node& spotNode = *pileNode->Find("Spot");
  EXPECT_EQ(gameManager->FindClosestCollectibles(), nullptr) << "3 units away is out of reach";
  gameManager->Player->Node().SetPosition(spotNode.position() + glm::vec3(0.5f, 0.0f, 0.0f));
  EXPECT_EQ(gameManager->FindClosestCollectibles(), spot.get());
  EXPECT_EQ(gameManager->FindClosestUsedItem(), nullptr) << "a pile is not worked like other items";
  Seconds(0.3f);
  EXPECT_NEAR(spotNode.localScale().x, 1.2f, 1e-4f) << "the player's collider is in the spot's trigger";
}

TEST_F(CashModuleTest, SpendingLaunchesAtMostOneNoteEveryTenthOfASecond) {
  const glm::vec3 label(0.0f, 3.0f, 8.0f);
  const glm::vec3 start = gameManager->Player->Node().position() + glm::vec3(0.0f, 1.5f, 0.0f);
  int launched = 0;
  for (int frame = 0; frame < 30; ++frame) {
    // The count is compared around the call alone, because notes that land while the frame runs go
    // back to the pool and lower it.
    const size_t before = pool->CountInstances();
    gameManager->FireFlyToRemoveCash(label);
    if (pool->CountInstances() > before) {
      ++launched;
      EXPECT_EQ(pool->Instances().back()->position(), start);
    }
    game.RunFrames(1);
  }
  // One note at once and then one every 6 frames gives frames 0, 6, 12, 18 and 24. If rounding
  // stretched the gap to 7 frames, 0, 7, 14, 21 and 28 would still be five.
  EXPECT_EQ(launched, 5) << "30 frames of 1/60 s";
  Seconds(Level::Cash::States::CashFlight::_flyTime + 0.05f);
  EXPECT_EQ(module->NotesCount(), 0u);
  EXPECT_EQ(pool->CountInstances(), 0u);
  // Each note landed on the label before going back to the pool.
  ASSERT_FALSE(pool->Pool().empty());
  EXPECT_EQ(pool->Pool().back()->position(), label);
}

TEST_F(CashModuleTest, LeavingTheGymLetsGoOfPilesAndNotesInFlight) {
  gameManager->Model.SavePlaceCash(kRoom, 50);
  AddPile();
  // Shorter than the 0.3 s flight, so packs are still on their way to the pile when the player
  // collects and a spending note is launched.
  Seconds(0.1f);
  spot->FirePlayerOnItem();
  gameManager->FireFlyToRemoveCash(glm::vec3(0.0f, 3.0f, 8.0f));
  ASSERT_GT(module->NotesCount(), 0u);

  game.RootContext().Get<GameStateManager>()->SwitchToState(std::make_unique<States::GameLoadLevelState>());
  // These checks come before any frame runs, so the switch itself must have let go of the pile.
  // The frames at the end show that nothing still reaches for it.
  EXPECT_TRUE(spot->PLAYER_ON_ITEM.Empty());
  EXPECT_EQ(pile->Model(), nullptr);
  EXPECT_TRUE(pile->CASH_FLY_TO_PILE.Empty());
  EXPECT_EQ(pool->CountInstances(), 0u);
  game.RunFrames(3);
}

TEST_F(CashModuleTest, AnUnreadableStoredPileReadsAsEmptyAndKeepsItsText) {
  PlayerPrefs::SetString("Cash" + kRoom, "12abc");
  AddPile();
  EXPECT_EQ(place.Cash, 0);
  EXPECT_TRUE(game.Logged("GameModel: stored \"Cash" + kRoom +
                          "\" is \"12abc\", not a decimal 64-bit integer; the pile reads as 0"));
  EXPECT_EQ(module->NotesCount(), 0u);
  // The pile counts as 0, so this tick collects nothing and must not save either, or "0" would
  // replace the unreadable text.
  spot->FirePlayerOnItem();
  EXPECT_EQ(PlayerPrefs::GetString("Cash" + kRoom), "12abc") << "nothing stored is lost";
  game.RunFrames(3);
}

TEST_F(CashModuleTest, APileAboveTwoToTheThirtyOneFillsTheWalletAndKeepsTheRest) {
  const int64_t stored = 5'000'000'000;
  gameManager->Model.SavePlaceCash(kRoom, stored);
  AddPile();
  EXPECT_EQ(place.Cash, stored);
  EXPECT_EQ(pile->Cashes().size(), static_cast<size_t>(CashPileView::kMaxPacks));
  const int32_t wallet = gameManager->Model.Cash;
  for (int tick = 0; tick < 200; ++tick) spot->FirePlayerOnItem();
  constexpr int32_t kFull = std::numeric_limits<int32_t>::max();
  EXPECT_EQ(gameManager->Model.Cash, kFull);
  // The wallet takes only the room it has left. Starting from an empty wallet, the pile would keep
  // 5,000,000,000 - 2,147,483,647 = 2,852,516,353. Ticks after the wallet is full must take
  // nothing, or that money would be lost.
  EXPECT_EQ(place.Cash, stored - (int64_t{kFull} - wallet));
  EXPECT_EQ(gameManager->Model.LoadPlaceCash(kRoom), place.Cash);
  EXPECT_EQ(GameModel::FromRecord(PlayerPrefs::GetString("model")).Cash, kFull);
}

}  // namespace
}  // namespace Game
