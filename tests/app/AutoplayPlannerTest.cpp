/*
 * Checks which goal the autoplay planner ranks first, using small hand-built worlds. Gym's chained
 * calls fill an AutoplayWorld with places and items, a table pairs such worlds with the key
 * expected in front, and one test runs the whole table. A second test looks at the goals
 * themselves: their kinds, targets and distances.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/autoplay/AutoplayPlanner.h"

namespace {

using app::AutoplayGoal;
using app::AutoplayPlanner;
using app::AutoplayWorld;

// The state in which a place can be bought; Offer uses it unless a case passes another.
constexpr char kReady[] = "RoomReadyToPurchaseState";

// A gym with the player by the door and whatever the case adds.
struct Gym {
  AutoplayWorld world;

  // The same number as in the "Hotel2..." ids the cases use.
  Gym() { world.hotel = 2; }
  Gym& Cash(int64_t cash) {
    world.cash = cash;
    return *this;
  }
  Gym& Item(const std::string& type, glm::vec3 position, float duration = 0.0f) {
    // The radius is 1 for every item. The duration is the work left at it: the cases expect no
    // goal from a machine, desk or cabin whose duration is 0.
    world.items.push_back({type, position, 1.0f, duration});
    return *this;
  }
  // A place whose buy spot is registered (unless it waits for a level, which still shows its spot).
  Gym& Offer(const std::string& id, int64_t price, glm::vec3 spot, const std::string& state = kReady,
             bool locked = false) {
    // Adds the place and, at the same spot, its BuyUpdate item, so a locked or waiting place still
    // has a registered spot and must be ruled out by its own fields.
    world.places.push_back({id, "Equipment", state, price, 0, false, locked, spot, std::nullopt});
    return Item("BuyUpdate", spot);
  }
  Gym& Pile(const std::string& id, int64_t cash, glm::vec3 pile) {
    // The price is 0, so this place can only bring a pile goal, never a purchase.
    world.places.push_back({id, "Equipment", "RoomAvailableState", 0, cash, true, false, {0, 0, 0}, pile});
    return Item("CashPile", pile);
  }
  Gym& Carrying(int type) {
    world.carried.push_back(type);
    return *this;
  }
};

// The world is built by a function, so each case gets a fresh one when the test reaches it.
struct Case {
  const char* what;
  std::function<Gym()> gym;
  bool elevatorWanted;
  const char* firstKey;  // "" for no goal at all
};

// Expected keys are a prefix with the place's id for purchases and piles, and the item's type with
// x and z in tenths for work: a Clean at {4, 0, 0} is "Clean40,0".
const Case kCases[] = {
    {"the cheapest purchase the wallet pays beats any work",
     [] {
       // The wallet of 100 pays either offer, so 40 wins over 60 although the dearer one is listed
       // first and the machine stands closer.
       return Gym()
           .Cash(100)
           .Offer("Hotel2Equipment1", 60, {6, 0, 0})
           .Offer("Hotel2Equipment0", 40, {3, 0, 0})
           .Item("Clean", {1, 0, 0}, 2.0f);
     },
     false, "BuyHotel2Equipment0"},
    {"what is locked or waits for a level is no offer",
     [] {
       // 1000 would pay for both, so only the state and the lock can rule them out.
       return Gym()
           .Cash(1000)
           .Offer("Hotel2Area2", 100, {0, 0, 3}, "AreaWaitForLevelState")
           .Offer("Hotel2Equipment2", 150, {0, 0, 6}, kReady, true)
           .Item("Clean", {1, 0, 0}, 2.0f);
     },
     false, "Clean10,0"},
    {"a spot registered for a place with nothing left to pay is no offer",
     [] {
       return Gym().Cash(1000).Offer("Hotel2Reception0", 0, {0, 0, 3});
     },
     false, ""},
    {"piles that make up the missing cash come before work",
     [] {
       // 30 in the wallet and 12 in the pile make 42, enough for the price of 40.
       return Gym()
           .Cash(30)
           .Offer("Hotel2Equipment0", 40, {3, 0, 0})
           .Pile("Hotel2Equipment1", 12, {8, 0, 0})
           .Item("ReceptionDesk", {-6, 0, 0}, 3.0f);
     },
     false, "PileHotel2Equipment1"},
    {"piles too small for the next purchase wait until the work is done",
     [] {
       // Here 20 and 12 make only 32, short of 40, so the desk goes first.
       return Gym()
           .Cash(20)
           .Offer("Hotel2Equipment0", 40, {3, 0, 0})
           .Pile("Hotel2Equipment1", 12, {8, 0, 0})
           .Item("ReceptionDesk", {-6, 0, 0}, 3.0f);
     },
     false, "ReceptionDesk-60,0"},
    {"a used machine comes before the desk, the nearest first",
     [] {
       // The farther machine is added before the nearer one, so taking items in list order would
       // fail.
       return Gym()
           .Item("ReceptionDesk", {-6, 0, 0}, 3.0f)
           .Item("Clean", {9, 0, 0}, 2.0f)
           .Item("Clean", {4, 0, 0}, 2.0f);
     },
     false, "Clean40,0"},
    {"a machine already clean is no work",
     [] {
       return Gym().Item("Clean", {4, 0, 0}, 0.0f);
     },
     false, ""},
    {"a waiting cabin sends a player without a towel to the towels",
     [] {
       return Gym().Item("Cabine", {5, 0, 5}, 3.0f).Item("UtilityTowel", {-5, 0, 5}, 1.0f);
     },
     false, "UtilityTowel-50,50"},
    {"and a player with one to the cabin",
     [] {
       // The same world as the case before; only the carried 2 differs, and it turns the goal from
       // the towels to the cabin.
       return Gym().Carrying(2).Item("Cabine", {5, 0, 5}, 3.0f).Item("UtilityTowel", {-5, 0, 5}, 1.0f);
     },
     false, "Cabine50,50"},
    {"towels are not fetched while no cabin waits",
     [] {
       return Gym().Item("Cabine", {5, 0, 5}, 0.0f).Item("UtilityTowel", {-5, 0, 5}, 1.0f);
     },
     false, ""},
    {"the desk waits for nobody when no customer is checking in",
     [] {
       return Gym().Item("ReceptionDesk", {-6, 0, 0}, 0.0f);
     },
     false, ""},
    {"a pile with any cash when nothing else is to do",
     [] {
       // The second pile holds 0 and must not be chosen.
       return Gym().Pile("Hotel2Equipment0", 3, {8, 0, 0}).Pile("Hotel2Reception0", 0, {-8, 0, 0});
     },
     false, "PileHotel2Equipment0"},
    {"a bought elevator's gym list beats all, when the next gym is wanted",
     [] {
       return Gym().Cash(100).Offer("Hotel2Equipment0", 40, {3, 0, 0}).Item("ShowHud", {0, 0, 9});
     },
     true, "Elevator"},
    {"and is passed by when it is not",
     [] {
       return Gym().Cash(100).Offer("Hotel2Equipment0", 40, {3, 0, 0}).Item("ShowHud", {0, 0, 9});
     },
     false, "BuyHotel2Equipment0"},
};

TEST(AutoplayPlanner, PicksTheBestGoalOfTheGym) {
  for (const Case& c : kCases) {
    const Gym gym = c.gym();
    const auto goals = AutoplayPlanner::Goals(gym.world, c.elevatorWanted);
    // No goals at all become an empty key, which the "" cases expect. Only the front goal is
    // compared, so the order behind it is left open.
    EXPECT_EQ(goals.empty() ? std::string() : goals.front().key, c.firstKey) << c.what;
  }
}

// Every goal is where its item stands, reachable inside the item's radius.
TEST(AutoplayPlanner, GoalsStandInsideTheirItems) {
  const Gym gym = Gym().Cash(100).Offer("Hotel2Equipment0", 40, {3, 0, 1}).Item("Clean", {4, 0, -2}, 2.0f);
  const auto goals = AutoplayPlanner::Goals(gym.world, false);
  // Stops the test on a wrong count, as the lines below index both goals.
  ASSERT_EQ(goals.size(), 2u);
  EXPECT_EQ(goals[0].kind, AutoplayGoal::Kind::Buy);
  EXPECT_EQ(goals[0].target, glm::vec3(3, 0, 1));
  EXPECT_EQ(goals[1].kind, AutoplayGoal::Kind::Clean);
  EXPECT_EQ(goals[1].target, glm::vec3(4, 0, -2));
  for (const AutoplayGoal& goal : goals) {
    EXPECT_GT(goal.reach, 0.0f);
    EXPECT_LT(goal.reach, goal.radius);
  }
}

}  // namespace
