#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/store/PlayerPrefs.h"
#include "game/characters/customer/KAsync.h"
#include "game/characters/customer/UnitController.h"
#include "game/characters/customer/states/UnitIdleState.h"
#include "game/characters/customer/states/UnitInRoomState.h"
#include "game/characters/customer/states/UnitReceptionState.h"
#include "game/characters/customer/states/UnitWalkToRemoveState.h"
#include "game/characters/customer/states/UnitWalkToRoomState.h"
#include "game/characters/player/Joystick.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameState.h"
#include "game/flow/GameView.h"
#include "game/flow/StateDump.h"
#include "game/flow/states/GameLoadLevelState.h"
#include "game/framework/Context.h"
#include "game/places/items/ItemReceptionController.h"
#include "game/places/items/ItemReusableView.h"
#include "game/places/items/ItemRoomController.h"
#include "game/places/reception/ReceptionController.h"
#include "game/places/rooms/RoomController.h"
#include "game/places/rooms/states/RoomAvailableState.h"
#include "game/places/rooms/states/RoomOccupiedState.h"
#include "game/places/rooms/states/RoomUsedState.h"
#include "game/ui/HudManager.h"
#include "game/ui/huds/RoomSlotView.h"
#include "game/ui/huds/RoomUpgradeHudMediator.h"
#include "support/GameHarness.h"

namespace {

using namespace Game;
using namespace Game::Level::Unit::UnitState;
using namespace Game::Level::Room::RoomState;
using testing_support::In;

constexpr const char* kRoomId = "Hotel2Equipment0";
constexpr const char* kReceptionId = "Hotel2Reception0";

// A gym of one reception (three desks, a queue of three) and one curl room that is bought from the start.
class VisitTest : public ::testing::Test {
 protected:
  VisitTest() : game(VisitGym()) {}

  static testing_support::GameHarness::Options VisitGym() {
    testing_support::GameHarness::Options options;
    options.scenes = std::vector<std::string>{"scenes/main.json", "scenes/loader.json",
                                              GYMKEEPER_TEST_FIXTURES_DIR "/scenes/visit_gym.json"};
    return options;
  }

  void Boot() {
    game.Boot();
    game.RunFrames(3);
    for (const auto& line : game.LogLines(engine::LogType::Exception)) ADD_FAILURE() << line;
    ASSERT_NE(game.Manager().Reception, nullptr);
    ASSERT_EQ(game.Manager().Rooms.size(), 2u);
  }
  ReceptionController& Reception() const { return *game.Manager().Reception; }
  RoomController& Room() const { return *game.Manager().Rooms.front(); }
  ItemController& Desk(size_t i) const { return *Reception().Items()[i]; }
  UnitController* QueueAt(size_t i) const { return Reception().Line().PlaceUnitMap()[i].second; }
  int Characters(const std::string& kind) const {
    int count = 0;
    const StateDump dump = StateDump::Of(game.Manager(), 0);
    for (const auto& character : dump.root()["characters"])
      if (character["kind"] == kind) ++count;
    return count;
  }
  // What the player's item state does on a desk or a machine: it takes the item out of the registry,
  // runs its countdown down, and finishes it. (The player's animator has no desk or cleaning clip yet,
  // so the player's own state cannot run here.)
  void PlayerWorks(ItemController& item) {
    game.Manager().RemoveItem(&item);
    item.Model().Duration = 0.0f;
    item.FireItemFinished();
  }

  testing_support::GameHarness game;
};

TEST_F(VisitTest, OneWholeVisitFromTheQueueToTheCleanedMachine) {
  Boot();
  EXPECT_EQ(Characters("customer"), 3);
  game.RunSeconds(3.0f);
  for (size_t i = 0; i < 3; ++i) {
    ASSERT_NE(QueueAt(i), nullptr);
    EXPECT_TRUE(In<UnitIdleState>(*QueueAt(i))) << "queue place " << i;
  }
  // The free room is reserved for desk 0 and the desk is offered to the player.
  EXPECT_FALSE(Room().IsAvailable);
  EXPECT_TRUE(game.Registered(Desk(0)));
  EXPECT_FLOAT_EQ(Desk(0).Model().Duration, 1.0f);
  EXPECT_FALSE(game.Registered(Desk(1)));

  UnitController* first = QueueAt(0);
  UnitController* second = QueueAt(1);
  PlayerWorks(Desk(0));
  EXPECT_TRUE(In<UnitWalkToRoomState>(*first));
  EXPECT_EQ(QueueAt(0), second);
  EXPECT_EQ(Characters("customer"), 4);
  EXPECT_EQ(Reception().Model().Cash, 3);
  EXPECT_EQ(engine::PlayerPrefs::GetString(std::string("Cash") + kReceptionId), "3");

  game.RunSeconds(3.0f);
  ASSERT_TRUE(In<UnitInRoomState>(*first));
  EXPECT_TRUE(In<RoomOccupiedState>(Room()));

  game.RunSeconds(2.0f);
  EXPECT_TRUE(In<RoomUsedState>(Room()));
  EXPECT_EQ(Room().Model().Cash, 5);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(std::string("IsUsed") + kRoomId), 1);
  ItemRoomController& machine = *Room().Items().front();
  EXPECT_TRUE(game.Registered(machine));
  EXPECT_FLOAT_EQ(machine.Model().Duration, 1.0f);
  // No desk can reserve a used room.
  EXPECT_FALSE(game.Registered(Desk(0)));

  game.RunSeconds(1.5f);
  EXPECT_TRUE(In<UnitWalkToRemoveState>(*first));
  game.RunSeconds(6.0f);
  EXPECT_EQ(Characters("customer"), 3) << "the customer was removed at the spawn point";
  EXPECT_EQ(game.Manager().CustomerRoomMap.size(), 0u);

  PlayerWorks(machine);
  EXPECT_TRUE(In<RoomAvailableState>(Room()));
  EXPECT_EQ(engine::PlayerPrefs::GetInt(std::string("IsUsed") + kRoomId), 0);
  game.RunFrames(1);
  EXPECT_FALSE(Room().IsAvailable) << "the next check-in reserves the room again";
}

TEST_F(VisitTest, WithNoFreeRoomTheQueueStandsStill) {
  engine::PlayerPrefs::SetInt(std::string("IsUsed") + kRoomId, 1);
  Boot();
  game.RunSeconds(4.0f);
  EXPECT_TRUE(In<RoomUsedState>(Room()));
  EXPECT_FALSE(game.Registered(Desk(0)));
  EXPECT_FLOAT_EQ(Desk(0).Model().Duration, 0.0f);
  UnitController* front = QueueAt(0);
  game.RunSeconds(2.0f);
  EXPECT_EQ(QueueAt(0), front);
  EXPECT_TRUE(In<UnitIdleState>(*front));
  EXPECT_EQ(Characters("customer"), 3);
  EXPECT_EQ(Reception().Model().Cash, 0);
}

TEST_F(VisitTest, ReceptionistsStaffTheFirstDesksAndCheckInWithoutThePlayer) {
  engine::PlayerPrefs::SetInt(std::string("Lvl") + kReceptionId, 1);
  Boot();
  EXPECT_EQ(Characters("receptionist"), 2);
  EXPECT_EQ(Reception().Model().ItemsToShow, 2);
  const StateDump dump = StateDump::Of(game.Manager(), 0);
  std::vector<StateDump::Json> staffed;
  for (const auto& character : dump.root()["characters"])
    if (character["kind"] == "receptionist") staffed.push_back(character["position"]);
  ASSERT_EQ(staffed.size(), 2u);
  EXPECT_EQ(staffed[0], StateDump::Position(Desk(0).node().position()));
  EXPECT_EQ(staffed[1], StateDump::Position(Desk(1).node().position()));
  game.RunSeconds(3.0f);
  EXPECT_FALSE(game.Registered(Desk(0)));
  EXPECT_FALSE(game.Registered(Desk(1)));
  EXPECT_FALSE(game.Registered(Desk(2)));
  // Desk 0 took the only room; its receptionist counts it down at the player's speed.
  game.RunSeconds(1.5f);
  EXPECT_EQ(Reception().Model().Cash, 3);
  EXPECT_FALSE(game.Manager().CustomerRoomMap.empty());
}

// A stored level past the table is read as the last level and the store keeps what it had.
TEST_F(VisitTest, StoredLevelsPastTheTableAreClampedOnRead) {
  engine::PlayerPrefs::SetInt(std::string("Lvl") + kRoomId, 9);
  engine::PlayerPrefs::SetInt(std::string("Lvl") + kReceptionId, 7);
  engine::PlayerPrefs::SetInt(std::string("VisualIndex") + kRoomId, 5);
  Boot();
  EXPECT_EQ(Room().Model().Lvl, 1);
  EXPECT_TRUE(Room().Model().IsMaxed());
  EXPECT_FLOAT_EQ(Room().Model().CleaningTime, 2.0f);
  EXPECT_EQ(Reception().Model().Lvl, 1);
  EXPECT_EQ(Reception().Model().ReceptionistCount, 2);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(std::string("Lvl") + kRoomId), 9);
  EXPECT_TRUE(game.Logged("Warning. Hotel2Equipment0 level 9 is outside its 2 levels; using level 1"));
  // Look 5 does not exist: the machine shows look 0.
  ItemReusableView& machine = *Room().Items().front()->View;
  EXPECT_TRUE(machine.Available()->Meshes()[0]->activeSelf());
  EXPECT_EQ(engine::PlayerPrefs::GetInt(std::string("VisualIndex") + kRoomId), 5);
}

// An upgrade paid on the room's spot opens the look picker; the chosen look is stored and shown, the
// picker closes and gives the joystick back, and the next level's cleaning time applies.
TEST_F(VisitTest, UpgradingARoomLetsThePlayerPickTheMachineLook) {
  Boot();
  HudManager& huds = *game.RootContext().Get<HudManager>();
  GameView& gameView = *game.RootContext().Get<GameView>();
  RoomModel& model = Room().Model();
  const int cashBefore = game.Manager().Model.Cash;
  const int price = model.PriceNextLvl;  // the next level's entry: 20
  ASSERT_EQ(price, 20);
  ASSERT_GE(cashBefore, price);
  EXPECT_TRUE(game.Registered(Room().ItemBuyUpdate()));
  game.StandOnUntil(Room().ItemBuyUpdate(), 600, [&] { return model.Lvl != 0; });
  ASSERT_EQ(model.Lvl, 1);
  EXPECT_EQ(game.Manager().Model.Cash, cashBefore - price);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(std::string("Lvl") + kRoomId), 1);
  EXPECT_TRUE(model.IsMaxed());
  EXPECT_FALSE(game.Registered(Room().ItemBuyUpdate())) << "a maxed room offers no more upgrades";

  RoomUpgradeHudMediator* picker = nullptr;
  for (const auto& hud : huds.AdditionalHuds())
    if (auto* found = dynamic_cast<RoomUpgradeHudMediator*>(hud.get())) picker = found;
  ASSERT_NE(picker, nullptr);
  ASSERT_EQ(picker->Slots().size(), 2u);
  EXPECT_FALSE(gameView.Joystick->enabled());

  picker->Slots()[1]->OnSlotButtonClick();
  game.RunFrames(1);
  EXPECT_EQ(model.VisualIndex, 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(std::string("VisualIndex") + kRoomId), 1);
  const ItemReusableView& machine = *Room().Items().front()->View;
  EXPECT_TRUE(machine.Available()->Meshes()[1]->activeSelf());
  EXPECT_FALSE(machine.Available()->Meshes()[0]->activeSelf());
  EXPECT_TRUE(gameView.Joystick->enabled());
  for (const auto& hud : huds.AdditionalHuds())
    EXPECT_EQ(dynamic_cast<RoomUpgradeHudMediator*>(hud.get()), nullptr) << "the picker has closed";
  EXPECT_FLOAT_EQ(model.CleaningTime, 2.0f);
}

// The machine's clip starts 110 frames after the customer sits down; a gym change before then takes that
// call with the customer instead of letting it reach a machine of an unloaded gym.
TEST_F(VisitTest, LeavingTheGymMidWorkoutCancelsTheMachineStart) {
  Boot();
  game.RunSeconds(3.0f);
  UnitController* first = QueueAt(0);
  PlayerWorks(Desk(0));
  game.RunSeconds(3.0f);
  ASSERT_TRUE(In<UnitInRoomState>(*first));
  EXPECT_EQ(KAsync::Instance().PendingCount(), 1u);

  game.RootContext().Get<GameStateManager>()->SwitchToState(std::make_unique<States::GameLoadLevelState>());
  EXPECT_EQ(KAsync::Instance().PendingCount(), 0u);
  game.RunSeconds(3.0f);
  ASSERT_EQ(game.Manager().Rooms.size(), 2u);
  EXPECT_TRUE(In<RoomAvailableState>(Room())) << "a visit cut short leaves the room free, not used";
  EXPECT_EQ(engine::PlayerPrefs::GetInt(std::string("IsUsed") + kRoomId), 0);
}

// A room with no looks to offer still upgrades: the picker closes by itself and gives the joystick back.
TEST_F(VisitTest, ARoomWithoutLooksClosesThePickerAtOnce) {
  engine::PlayerPrefs::SetInt("IsPurchasedHotel2Equipment1", 1);
  Boot();
  RoomController& bikes = *game.Manager().Rooms[1];
  GameView& gameView = *game.RootContext().Get<GameView>();
  game.StandOnUntil(bikes.ItemBuyUpdate(), 600, [&] { return bikes.Model().Lvl != 0; });
  ASSERT_EQ(bikes.Model().Lvl, 1);
  game.RunFrames(2);
  for (const auto& hud : game.RootContext().Get<HudManager>()->AdditionalHuds())
    EXPECT_EQ(dynamic_cast<RoomUpgradeHudMediator*>(hud.get()), nullptr);
  EXPECT_TRUE(gameView.Joystick->enabled());
  EXPECT_TRUE(
      game.Logged("Warning. Hotel2Equipment1 has no looks to choose from; the upgrade screen closes"));
}

}  // namespace
