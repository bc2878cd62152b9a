/*
 * Checks which machine each cleaner takes, how long it walks and cleans, and what the registry
 * offers meanwhile. CleanersGym seeds the store and boots in its constructor, so a test starts
 * with its rooms and cleaners already bought. A room put in its used state makes work: a free
 * cleaner takes the machine out of the registry, walks to it, cleans it, then takes the next one
 * or walks home. A machine that was already registered when used is not announced, so it is found
 * by a later search.
 */
#include <optional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/store/PlayerPrefs.h"
#include "game/characters/unit/CleanerUnitView.h"
#include "game/flow/StateDump.h"
#include "game/places/cleaners/CleanerController.h"
#include "game/places/cleaners/states/CleanerCleaningState.h"
#include "game/places/cleaners/states/CleanerWalkToItemState.h"
#include "game/places/entity/EntityHudView.h"
#include "game/places/items/ItemRoomController.h"
#include "game/places/rooms/RoomController.h"
#include "game/places/rooms/states/RoomUsedState.h"
#include "support/PlacesGymFixture.h"

namespace {

using engine::PlayerPrefs;
using Game::CleanerController;
using Game::ItemController;
using Game::RoomController;
using testing_support::PlacesGym;

constexpr char kHidden[] = "Game.Level.Cleaner.CleanerState.CleanerHiddenState";
constexpr char kReady[] = "Game.Level.Cleaner.CleanerState.CleanerReadyToPurchaseState";
constexpr char kIdle[] = "Game.Level.Cleaner.CleanerState.CleanerIdleState";
constexpr char kWalkToItem[] = "Game.Level.Cleaner.CleanerState.CleanerWalkToItemState";
constexpr char kCleaning[] = "Game.Level.Cleaner.CleanerState.CleanerCleaningState";
constexpr char kWalkHome[] = "Game.Level.Cleaner.CleanerState.CleanerWalkHomeState";
constexpr char kRoomAvailable[] = "Game.Level.Room.RoomState.RoomAvailableState";

// The cleaners gym: area 1 (bought) with rooms 0, 1 and 2 (one machine each, 2 s of cleaning) and
// cleaners 1 (30 cash; level 2 for 20 cash takes it from speed 2 to 4) and 2; area 2 (not bought) with
// room 3 and cleaner 3. Each test says which rooms and cleaners are bought.
class CleanersGym : public PlacesGym {
 public:
  // The store is filled before Boot at the end, so that the places start out bought. Room 0 and
  // cleaner 1 become the keys IsPurchasedHotel2Equipment0 and IsPurchasedHotel2Cleaner1; a cleaner
  // that is not listed starts for sale, or hidden while its area is not bought.
  CleanersGym(int cash, std::initializer_list<int> rooms, std::initializer_list<int> cleaners)
      : PlacesGym("cleaners_gym.json") {
    PlayerPrefs::SetString("model", R"({"Cash":)" + std::to_string(cash) + R"(,"Hotel":2})");
    for (int room : rooms) PlayerPrefs::SetInt("IsPurchasedHotel2Equipment" + std::to_string(room), 1);
    for (int cleaner : cleaners) PlayerPrefs::SetInt("IsPurchasedHotel2Cleaner" + std::to_string(cleaner), 1);
    Boot();
  }

  // Matches the model's id, so number 1 finds Hotel2Cleaner1 wherever it stands in the manager's
  // list. A number the gym lacks throws, which ends the test as failed.
  CleanerController& Cleaner(int number) const {
    for (CleanerController* cleaner : game.Manager().Cleaners)
      if (cleaner->Model().ID == "Hotel2Cleaner" + std::to_string(number)) return *cleaner;
    throw std::runtime_error("no cleaner " + std::to_string(number));
  }
  RoomController& Room(int number) const {
    for (RoomController* room : game.Manager().Rooms)
      if (room->Model().ID == "Hotel2Equipment" + std::to_string(number)) return *room;
    throw std::runtime_error("no room " + std::to_string(number));
  }
  ItemController& Machine(int room) const { return *Room(room).Items().front(); }
  // Skips the visitor: the room goes straight to its used state, and an idle cleaner may already
  // be on its way when this returns.
  void Use(int room) const { Room(room).SwitchToState<Game::Level::Room::RoomState::RoomUsedState>(); }

  // Runs frames until the cleaner is in the state (at most maxSeconds); the seconds it took.
  float RunUntilState(const CleanerController& cleaner, const std::string& state, float maxSeconds = 20.0f) {
    // On a timeout this returns maxSeconds, which looks like any other duration, so a caller has
    // to check the state or the held machine afterwards.
    return game.RunUntil(maxSeconds, [&] { return StateOf(cleaner) == state; }).value_or(maxSeconds);
  }

  // The machine a cleaner is walking to or cleaning, or none.
  static const ItemController* Held(const CleanerController& cleaner) {
    namespace S = Game::Level::Cleaner::CleanerState;
    if (auto* walk = dynamic_cast<const S::CleanerWalkToItemState*>(cleaner.CurrentState()))
      return walk->Item();
    if (auto* clean = dynamic_cast<const S::CleanerCleaningState*>(cleaner.CurrentState()))
      return clean->Item();
    return nullptr;
  }
  static float Across(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
  }
};

// Gives the first match, or null when there is none. The pointer leads into the list passed in, so
// that list has to outlive it.
const Game::StateDump::Json* Entry(const Game::StateDump::Json& list, const std::string& key,
                                   const std::string& value) {
  for (const auto& entry : list)
    if (entry.value(key, "") == value) return &entry;
  return nullptr;
}

// Cleaner 1 costs 30 of the 100 cash, which leaves 70, and its spot then sells the upgrade for 20.
// After the hiring, the test follows one job from idle to the machine, through the cleaning and
// back home to idle.
TEST(Cleaner, IsHiredThenCleansEachUsedMachineOfItsAreaAtThePlainPaceAndWalksHome) {
  CleanersGym gym(100, {0}, {});
  CleanerController& cleaner = gym.Cleaner(1);
  Game::Level::Unit::CleanerUnitView& unit = cleaner.UnitView();
  ASSERT_EQ(PlacesGym::StateOf(cleaner), kReady);
  EXPECT_FALSE(unit.node().activeSelf());
  EXPECT_EQ(PlacesGym::StateOf(gym.Cleaner(3)), kHidden) << "area 2 is not bought, whatever the progress";
  EXPECT_FALSE(gym.Cleaner(3).ItemBuyUpdate().node().activeSelf());
  gym.MarkAreaBought(2);
  EXPECT_EQ(PlacesGym::StateOf(gym.Cleaner(3)), kReady) << "for sale as soon as its area is bought";

  gym.game.StandOnUntil(cleaner.ItemBuyUpdate(), 200, [&] { return PlacesGym::StateOf(cleaner) != kReady; });
  ASSERT_EQ(PlacesGym::StateOf(cleaner), kIdle);
  EXPECT_EQ(gym.game.Manager().Model.Cash, 70);
  EXPECT_EQ(PlayerPrefs::GetInt("IsPurchasedHotel2Cleaner1"), 1);
  EXPECT_EQ(gym.game.Manager().Model.LoadProgress(), 0) << "hiring gives no progress";
  EXPECT_TRUE(unit.node().activeSelf());
  EXPECT_TRUE(gym.game.Registered(cleaner.ItemBuyUpdate())) << "the spot now offers the upgrade";

  const Game::StateDump dump = Game::StateDump::Of(gym.game.Manager(), 0);
  const auto* place = Entry(dump.root()["places"], "id", "Hotel2Cleaner1");
  ASSERT_NE(place, nullptr);
  EXPECT_EQ((*place)["state"], kIdle);
  EXPECT_EQ((*place)["price"], 20);
  EXPECT_EQ((*place)["lvl"], 0);
  EXPECT_EQ((*place)["spot"], Game::StateDump::Position(cleaner.ItemBuyUpdate().node().position()));
  const auto* character = Entry(dump.root()["characters"], "id", "Hotel2Cleaner1");
  ASSERT_NE(character, nullptr);
  EXPECT_EQ((*character)["kind"], "cleaner");
  EXPECT_EQ((*character)["state"], kIdle);

  ItemController& machine = gym.Machine(0);
  gym.Use(0);
  // No frame runs between Use and this check: the cleaner is sent off within the state change
  // itself.
  ASSERT_EQ(PlacesGym::StateOf(cleaner), kWalkToItem);
  EXPECT_EQ(CleanersGym::Held(cleaner), &machine);
  EXPECT_FALSE(gym.game.Registered(machine)) << "neither the player nor another cleaner is offered it";
  EXPECT_FLOAT_EQ(unit.NavMeshAgent()->speed, 2.0f);

  gym.RunUntilState(cleaner, kCleaning);
  ASSERT_EQ(PlacesGym::StateOf(cleaner), kCleaning);
  EXPECT_LT(CleanersGym::Across(unit.node().position(), machine.node().position()), 1.0f)
      << "it stands at the machine, as near as the floor lets it";
  const std::optional<float> cleaning =
      gym.game.RunUntil(20.0f, [&] { return PlacesGym::StateOf(gym.Room(0)) == kRoomAvailable; });
  ASSERT_TRUE(cleaning) << "the machine was never cleaned";
  // The player would need 2 / 5 = 0.4 s, far outside the margin; 2.5 frames allow for the steps at
  // which the start and the end are noticed.
  EXPECT_NEAR(*cleaning, 2.0f, 2.5f * gym.game.dt()) << "the machine's 2 s, not the player's fifth of it";
  // No other machine is waiting, so it has turned for home by the time the room is seen to be
  // available.
  EXPECT_EQ(PlacesGym::StateOf(cleaner), kWalkHome);

  gym.RunUntilState(cleaner, kIdle);
  ASSERT_EQ(PlacesGym::StateOf(cleaner), kIdle);
  EXPECT_LE(CleanersGym::Across(unit.node().position(), cleaner.InitialPosition), 0.05f);
}

// Cleaner 1 gets machine 0 and cleaner 2 machine 1, in the order the machines are used. Machine 2
// finds both busy and has to stay registered, or nobody would come for it later.
TEST(Cleaner, TwoCleanersOfOneAreaTakeDifferentMachinesAndTheNextOneWaitsForTheFirstFree) {
  CleanersGym gym(0, {0, 1, 2}, {1, 2});
  CleanerController& first = gym.Cleaner(1);
  CleanerController& second = gym.Cleaner(2);
  ASSERT_EQ(PlacesGym::StateOf(first), kIdle);
  ASSERT_EQ(PlacesGym::StateOf(second), kIdle);

  gym.Use(0);
  gym.Use(1);
  EXPECT_EQ(CleanersGym::Held(first), &gym.Machine(0));
  EXPECT_EQ(CleanersGym::Held(second), &gym.Machine(1));
  gym.Use(2);
  EXPECT_TRUE(gym.game.Registered(gym.Machine(2)))
      << "both are busy: the third machine waits in the registry";

  gym.game.RunUntil(20.0f, [&] {
    return CleanersGym::Held(first) == &gym.Machine(2) || CleanersGym::Held(second) == &gym.Machine(2);
  });
  EXPECT_FALSE(gym.game.Registered(gym.Machine(2))) << "whoever is free first takes it, on the way home";
  gym.game.RunUntil(
      30.0f, [&] { return PlacesGym::StateOf(first) == kIdle && PlacesGym::StateOf(second) == kIdle; });
  for (int room : {0, 1, 2}) EXPECT_EQ(PlacesGym::StateOf(gym.Room(room)), kRoomAvailable) << "room " << room;
  EXPECT_EQ(PlacesGym::StateOf(first), kIdle);
  EXPECT_EQ(PlacesGym::StateOf(second), kIdle);
}

// The cleaner is hired already, so standing on its spot buys the upgrade: 100 - 20 = 80. It is
// paid during the walk to the machine, so that walk runs at speed 2 to its end and the walk home
// at 4.
TEST(Cleaner, AnUpgradeMakesItFasterFromItsNextWalk) {
  CleanersGym gym(100, {0}, {1});
  CleanerController& cleaner = gym.Cleaner(1);
  engine::NavMeshAgent& agent = *cleaner.UnitView().NavMeshAgent();
  gym.Use(0);
  ASSERT_EQ(PlacesGym::StateOf(cleaner), kWalkToItem);

  float walkThere = 0.0f;
  // The cleaner keeps walking while the player pays, so each step's time is added to the walk. The
  // loop ends as soon as the level rises, or after 50 steps.
  for (int i = 0; i < 50 && cleaner.Model().Lvl == 0; ++i) {
    gym.game.StandOn(cleaner.ItemBuyUpdate());
    walkThere += gym.game.dt();
  }
  ASSERT_EQ(cleaner.Model().Lvl, 1);
  EXPECT_EQ(PlayerPrefs::GetInt("LvlHotel2Cleaner1"), 1);
  EXPECT_EQ(gym.game.Manager().Model.Cash, 80);
  EXPECT_FLOAT_EQ(cleaner.Model().Speed, 4.0f);
  EXPECT_FLOAT_EQ(agent.speed, 2.0f) << "the walk under way keeps its speed";
  EXPECT_FALSE(gym.game.Registered(cleaner.ItemBuyUpdate())) << "maxed: nothing more to offer";
  EXPECT_FALSE(cleaner.View().HudView()->node().activeSelf());

  ASSERT_EQ(PlacesGym::StateOf(cleaner), kWalkToItem);
  walkThere += gym.RunUntilState(cleaner, kCleaning);
  gym.RunUntilState(cleaner, kWalkHome);
  EXPECT_FLOAT_EQ(agent.speed, 4.0f);
  EXPECT_FLOAT_EQ(cleaner.UnitView().Animator()->speed, 1.6f) << "the walk clip keeps pace with the feet";
  const float walkHome = gym.RunUntilState(cleaner, kIdle);
  ASSERT_EQ(PlacesGym::StateOf(cleaner), kIdle);
  // Twice the speed would ideally give half the time; 0.7 leaves room for what the speed does not
  // scale. After a walk of 3 s there, the way back must take less than 2.1 s.
  EXPECT_LT(walkHome, 0.7f * walkThere) << "the same way back at twice the speed";
}

// A machine the player cleaned goes back into the registry with its countdown at 0, and stays there.
// Putting machines in that state takes the player's place here.
void LeaveCleanedInRegistry(CleanersGym& gym, std::initializer_list<int> rooms) {
  for (int room : rooms) {
    // The countdown is cleared before the machine is offered, because AddItem can set off a
    // search, and that search must find nothing to clean.
    gym.Machine(room).Model().Duration = 0.0f;
    gym.game.Manager().AddItem(&gym.Machine(room));
  }
}

TEST(Cleaner, IsNotSentToACleanMachineAndFindsOneUsedAgainWithinASecond) {
  CleanersGym gym(0, {0}, {1});
  CleanerController& cleaner = gym.Cleaner(1);
  LeaveCleanedInRegistry(gym, {0});
  EXPECT_EQ(PlacesGym::StateOf(cleaner), kIdle) << "a clean machine needs no cleaner";
  // Longer than the second within which a search is due, so the idle cleaner gets its chance and
  // has to pass over the clean machine.
  gym.game.RunSeconds(1.1f);
  EXPECT_EQ(PlacesGym::StateOf(cleaner), kIdle);

  // Used again while registered: the registry hears of nothing new.
  gym.Use(0);
  EXPECT_TRUE(gym.game.Registered(gym.Machine(0)));
  gym.RunUntilState(cleaner, kWalkToItem, 1.1f);
  EXPECT_EQ(CleanersGym::Held(cleaner), &gym.Machine(0));
}

// Sets up three used machines that no cleaner has been told of, then lets a single AddItem start
// the search, so that both cleaners are sent off inside one call. No frame runs before the checks
// on who holds what.
TEST(Cleaner, TwoCleanersNeverShareAMachineNorLoseOneWhenWorkTurnsUpMidSearch) {
  CleanersGym gym(0, {0, 1, 2}, {1, 2});
  CleanerController& first = gym.Cleaner(1);
  CleanerController& second = gym.Cleaner(2);
  LeaveCleanedInRegistry(gym, {0, 1, 2});
  gym.Use(0);
  gym.Use(1);
  gym.Use(2);
  // The player stands on the first cleaner's spot (which takes it out of the registry), and an item
  // joins the registry (a room's upgrade spot): the first cleaner's spot comes back as it sets off,
  // raising a search inside the search.
  gym.game.Manager().RemoveItem(&first.ItemBuyUpdate());
  // Room 0's spot must not be registered yet, or adding it would be no news to the registry.
  ASSERT_FALSE(gym.game.Registered(gym.Room(0).ItemBuyUpdate()));
  gym.game.Manager().AddItem(&gym.Room(0).ItemBuyUpdate());

  const ItemController* firstHeld = CleanersGym::Held(first);
  const ItemController* secondHeld = CleanersGym::Held(second);
  ASSERT_NE(firstHeld, nullptr);
  ASSERT_NE(secondHeld, nullptr);
  EXPECT_NE(firstHeld, secondHeld);
  std::set<const ItemController*> accounted{firstHeld, secondHeld};
  for (int room : {0, 1, 2})
    if (gym.game.Registered(gym.Machine(room))) accounted.insert(&gym.Machine(room));
  // Two different held machines and the third still registered make 3. If the third were neither
  // held nor registered, the set would have only 2.
  EXPECT_EQ(accounted.size(), 3u) << "every used machine is held by one cleaner or still offered";

  gym.game.RunUntil(40.0f, [&] {
    for (int room : {0, 1, 2})
      if (PlacesGym::StateOf(gym.Room(room)) != kRoomAvailable) return false;
    return true;
  });
  for (int room : {0, 1, 2}) EXPECT_EQ(PlacesGym::StateOf(gym.Room(room)), kRoomAvailable) << "room " << room;
}

TEST(Cleaner, WithoutItsCharacterIsAContentErrorNamingTheCleaner) {
  testing_support::GameHarness game(PlacesGym::Options("cleaner_without_unit.json"));
  // Announced before Boot, since the exception may come as soon as the places start up.
  game.ExpectCaughtExceptions(1);
  game.Boot();
  game.RunFrames(3);
  EXPECT_TRUE(game.Logged("std::logic_error: CleanerView at Level/Cleaner has no _unitView"));
}

// Gym 2 as shipped, with everything bought: each area's cleaner gets round every machine of its area
// (machines stand inside obstacles, so it cleans from the nearest point of the floor) and back home.
TEST(Cleaner, GymTwosCleanersCleanEveryMachineOfTheirAreaAndComeHome) {
  testing_support::GameHarness game;
  for (const char* bought : {"IsPurchasedHotel2Area2", "IsPurchasedHotel2Area3", "IsPurchasedHotel2Cleaner1",
                             "IsPurchasedHotel2Cleaner2"})
    PlayerPrefs::SetInt(bought, 1);
  for (int room = 0; room < 6; ++room)
    PlayerPrefs::SetInt("IsPurchasedHotel2Equipment" + std::to_string(room), 1);
  game.Boot();
  game.RunSeconds(1.0f);
  Game::GameManager& manager = *game.RootContext().Get<Game::GameManager>();
  // Without these counts the loops below could pass over empty lists and prove nothing.
  ASSERT_EQ(manager.Cleaners.size(), 2u);
  ASSERT_EQ(manager.Rooms.size(), 6u);
  for (RoomController* room : manager.Rooms)
    room->SwitchToState<Game::Level::Room::RoomState::RoomUsedState>();

  float seconds = 0.0f;
  // Clean rooms alone do not end the run: each cleaner must also be idle again, since the position
  // check below is about being home.
  const auto allClean = [&] {
    for (RoomController* room : manager.Rooms)
      if (PlacesGym::StateOf(*room) != kRoomAvailable) return false;
    for (CleanerController* cleaner : manager.Cleaners)
      if (PlacesGym::StateOf(*cleaner) != kIdle) return false;
    return true;
  };
  // Runs at most about 90 s of game time. A timeout is not reported here; the checks after the
  // loop name the room or cleaner left behind.
  while (!allClean() && seconds < 90.0f) {
    game.RunFrames(1);
    seconds += game.dt();
  }
  for (RoomController* room : manager.Rooms)
    EXPECT_EQ(PlacesGym::StateOf(*room), kRoomAvailable) << room->Model().ID;
  for (CleanerController* cleaner : manager.Cleaners) {
    EXPECT_EQ(PlacesGym::StateOf(*cleaner), kIdle) << cleaner->Model().ID;
    EXPECT_LE(CleanersGym::Across(cleaner->UnitView().node().position(), cleaner->InitialPosition), 0.05f);
  }
}

}  // namespace
