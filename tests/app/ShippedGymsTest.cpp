/*
 * Boots the game on a stored save and checks that gyms 2 and 3 can be played through. The tests
 * write the wanted model, level and purchases to PlayerPrefs first, then boot the harness and run
 * it briefly, so the controllers they read from the GameManager reflect that save. Two kinds of
 * check build on this: a temporary walker on the navigation mesh shows whether a spot can be
 * reached from the customers' spawn point, and a small simulation over the places' own targets and
 * rewards shows whether the levels can be climbed.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/NavMeshAgent.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelView.h"
#include "game/framework/Context.h"
#include "game/framework/TypeName.h"
#include "game/places/areas/AreaController.h"
#include "game/places/cleaners/CleanerController.h"
#include "game/places/elevator/ElevatorController.h"
#include "game/places/items/ItemAimView.h"
#include "game/places/items/ItemController.h"
#include "game/places/items/ItemReusableView.h"
#include "game/places/reception/ReceptionController.h"
#include "game/places/rooms/RoomController.h"
#include "game/places/rooms/RoomView.h"
#include "game/places/toilets/ToiletController.h"
#include "game/places/toilets/ToiletView.h"
#include "support/GameHarness.h"

namespace {

using engine::PlayerPrefs;

// Gym 3, the last gym, from the shipped start-up (with every place of it bought, for the first test).
class ShippedGym3 : public testing::Test {
 protected:
  // Returns void because the fatal ASSERT macros need that. The stored level 5 matches the top
  // level expected of gym 3 in the cases further down.
  void Boot() {
    PlayerPrefs::SetString("model", R"({"Cash":0,"Hotel":3})");
    PlayerPrefs::SetInt("HotelLvl3", 5);
    for (const char* place : {"Area2", "Area3", "Area4", "Equipment1", "Equipment2", "Equipment3",
                              "Equipment4", "Equipment5", "Elevator4"})
      PlayerPrefs::SetInt(std::string("IsPurchasedHotel3") + place, 1);
    game.Boot();
    game.RunSeconds(1.0f);
    ASSERT_TRUE(game.engine().sceneManager().IsLoaded(3));
  }
  // Dereferences the pointer from the context without a check, so use it after Boot.
  Game::GameManager& Manager() const { return *game.RootContext().Get<Game::GameManager>(); }

  // Whether a walker from the customers' spawn point finds a whole path to the goal.
  bool Reachable(const glm::vec3& goal) {
    engine::Node* walker = game.engine().sceneManager().GetSceneByBuildIndex(3).CreateRoot("Walker");
    walker->SetPosition(game.NodeAt("Level/UnitSpawnPoint").position());
    auto* agent = walker->AddComponent<engine::NavMeshAgent>();
    // A goal off the mesh can resolve to the nearest walkable point, and the path to that point
    // may well be complete. The distance check rejects this: a destination 1 unit from the goal
    // fails the 0.2 limit even with a whole path.
    const bool reached = agent->SetDestination(goal) &&
                         agent->pathStatus() == engine::NavMeshPathStatus::PathComplete &&
                         glm::length(agent->destination() - goal) < 0.2f;
    // Each call creates its own walker, so it is removed again instead of being left at the spawn
    // point for the next call.
    game.engine().Destroy(walker);
    return reached;
  }

  testing_support::GameHarness game;
};

TEST_F(ShippedGym3, EveryKindOfPlaceInFourAreasIsWithinReachAndTheElevatorLeadsBackToTheList) {
  Boot();
  ASSERT_EQ(Manager().Areas.size(), 4u);
  ASSERT_NE(Manager().Reception, nullptr);
  EXPECT_GT(Manager().Reception->Model().GetLvlLength(), 1) << "the reception hires receptionists";
  ASSERT_NE(Manager().Elevator, nullptr);
  EXPECT_EQ(Manager().Elevator->Model().Area, 4);
  // typeid on the dereferenced state gives its runtime type, so this tells the purchased state
  // from the elevator's other states.
  EXPECT_EQ(Game::TypeName::Dotted(typeid(*Manager().Elevator->CurrentState())),
            "Game.Level.Elevator.ElevatorState.ElevatorPurchasedState");
  EXPECT_FALSE(game.Logged("Warning. Hotel Scene Index 4 not found in Build Settings"));

  // A set, so two rooms with the same machine count once; the size checked after the loop is the
  // number of different kinds, not of rooms.
  std::set<Game::MachineType> machines;
  for (Game::RoomController* room : Manager().Rooms) {
    const Game::RoomView& view = room->View();
    // Fatal, because the next line takes the front item, which an empty room does not have.
    ASSERT_FALSE(view.Items().empty()) << room->Model().ID;
    machines.insert(view.Items().front()->MachineType());
    EXPECT_TRUE(Reachable(view.CustomerPosition()->position())) << room->Model().ID << " cannot be walked to";
  }
  EXPECT_EQ(machines.size(), 6u);

  std::set<Game::PostWorkoutRoomType> postWorkout;
  for (Game::ToiletController* toilet : Manager().Toilets)
    for (const Game::ItemAimView* cabin : toilet->View().Items()) {
      postWorkout.insert(cabin->PostWorkoutRoomType());
      EXPECT_TRUE(Reachable(cabin->CustomerPosition())) << toilet->Model().ID << " has a cabin out of reach";
    }
  EXPECT_EQ(postWorkout.size(), 3u) << "a WC, a shower room and a changing room";
  std::set<int> areasWithRooms;
  std::set<int> areasWithCleaners;
  for (Game::RoomController* room : Manager().Rooms) areasWithRooms.insert(room->Model().Area);
  for (Game::CleanerController* cleaner : Manager().Cleaners) areasWithCleaners.insert(cleaner->Model().Area);
  // Comparing whole sets catches both directions: an area with rooms but no cleaner, and one with
  // a cleaner but no rooms.
  EXPECT_EQ(areasWithCleaners, areasWithRooms);
  EXPECT_TRUE(Reachable(Manager().Elevator->ShowHudItem().node().position()));
  EXPECT_EQ(game.caughtExceptions(), 0);
}

// Progress comes only from buying and upgrading workout rooms and buying post-workout rooms, each behind
// a progress target and its area's level; a level ends at the progress its areas' places can give.
// Taking whatever is open, one step at a time, from a fresh gym must reach its top level (the one its
// elevator needs): a reward counted in a threshold but never given, or a first step behind a target,
// would stall it.
struct ShippedGymCase {
  // Becomes the suffix of the generated test name, so keep it to letters and digits.
  const char* name;
  // Serves as the model's Hotel value, the number inside the pref keys and the build index of the
  // gym's scene.
  int hotel;
  // The top level the scene is expected to define; the area test also stores it as the level
  // already reached.
  int maxLevels;
};

class ShippedGymLevels : public testing::TestWithParam<ShippedGymCase> {
 protected:
  testing_support::GameHarness game;
};

TEST_P(ShippedGymLevels, EveryLevelCanBeReachedFromAFreshGym) {
  PlayerPrefs::SetString("model", R"({"Cash":0,"Hotel":)" + std::to_string(GetParam().hotel) + "}");
  game.Boot();
  game.RunSeconds(0.5f);
  Game::GameManager& manager = *game.RootContext().Get<Game::GameManager>();
  ASSERT_EQ(manager.Model.Hotel, GetParam().hotel);
  const Game::LevelView& levels = *game.Find<Game::LevelView>();
  struct Step {
    int area;
    int target;
    int reward;
  };
  // One entry per room or toilet, its steps in the order they must be taken: buying first, then
  // the upgrades.
  std::vector<std::vector<Step>> places;
  for (Game::RoomController* room : manager.Rooms) {
    const Game::RoomConfig& config = room->View().Config();
    std::vector<Step> steps;
    if (!room->Model().IsPurchased())
      steps.push_back({config.Area, config.TargetPurchaseProgress, config.PurchaseProgressReward});
    // Starts at 1 because n level entries mean n - 1 upgrades: an unbought room with three entries
    // gives one purchase and two upgrades, three steps in all.
    for (size_t lvl = 1; lvl < config.Lvls.size(); ++lvl)
      steps.push_back({config.Area, config.Lvls[lvl].TargetUpdateProgress, config.UpdateProgressReward});
    places.push_back(steps);
  }
  for (Game::ToiletController* toilet : manager.Toilets) {
    const Game::EntityModel& model = toilet->Model();
    places.push_back({{model.Area, model.TargetPurchaseValue, model.PurchaseProgressReward}});
  }

  int lvl = 1;
  int progress = 0;
  // For each place, the index of its next step; equal to the number of its steps once the place is
  // finished.
  std::vector<size_t> done(places.size(), 0);
  // Repeats until a whole pass takes no step. It must end, since each further pass has used up at
  // least one of a finite number of steps.
  for (bool moved = true; moved;) {
    // The level is raised at the start of a pass, and the pass after the last step still runs, so
    // the final progress is counted too. One pass can climb several levels: with limits of 10 and
    // 20, progress 25 takes level 1 to 3.
    moved = false;
    while (lvl < levels.MaxLevels() && progress >= levels.MaxProgress(lvl)) ++lvl;
    for (size_t i = 0; i < places.size(); ++i) {
      if (done[i] == places[i].size()) continue;
      const Step& step = places[i][done[i]];
      // The area's target is measured against the level, the step's own target against progress. A
      // step with target 5 is passed over at progress 4 and tried again in the next pass, after
      // other places may have added their rewards.
      if (manager.FindArea(step.area)->Model().TargetPurchaseValue > lvl || step.target > progress) continue;
      progress += step.reward;
      ++done[i];
      moved = true;
    }
  }
  // Pins the level count itself; otherwise a scene with fewer levels could still satisfy the check
  // below.
  EXPECT_EQ(levels.MaxLevels(), GetParam().maxLevels);
  EXPECT_EQ(lvl, levels.MaxLevels()) << "stuck at level " << lvl << " with progress " << progress;
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedGymLevels,
                         testing::Values(ShippedGymCase{"Gym2", 2, 4}, ShippedGymCase{"Gym3", 3, 5}),
                         [](const testing::TestParamInfo<ShippedGymCase>& gym) { return gym.param.name; });

// An area is bought from a spot the player can stand on while only the areas before it are open: the
// separating wall stands between the two, so a spot drawn past it could never be reached.
TEST_P(ShippedGymLevels, EachAreasSpotCanBeReachedFromTheAreasBefore) {
  // Has no upper bound because the number of areas is known only after booting. With four areas,
  // the rounds for 2, 3 and 4 are checked and the round for 5 boots and then breaks out.
  for (int next = 2;; ++next) {
    testing_support::GameHarness gym;
    PlayerPrefs::SetString("model", R"({"Cash":0,"Hotel":)" + std::to_string(GetParam().hotel) + "}");
    // The top level is stored so that no area's level requirement stands in the way.
    PlayerPrefs::SetInt("HotelLvl" + std::to_string(GetParam().hotel), GetParam().maxLevels);
    // Buys the areas strictly before the one under test: for area 4 these are 2 and 3. Area 1
    // needs no entry.
    for (int bought = 2; bought < next; ++bought)
      PlayerPrefs::SetInt(
          "IsPurchasedHotel" + std::to_string(GetParam().hotel) + "Area" + std::to_string(bought), 1);
    gym.Boot();
    gym.RunSeconds(0.5f);
    Game::GameManager& manager = *gym.RootContext().Get<Game::GameManager>();
    ASSERT_EQ(manager.Model.Hotel, GetParam().hotel);
    if (next > static_cast<int>(manager.Areas.size())) break;
    Game::AreaController* area = manager.FindArea(next);
    ASSERT_NE(area, nullptr) << "area " << next;
    engine::Node* walker =
        gym.engine().sceneManager().GetSceneByBuildIndex(GetParam().hotel).CreateRoot("Walker");
    walker->SetPosition(gym.NodeAt("Level/UnitSpawnPoint").position());
    auto* agent = walker->AddComponent<engine::NavMeshAgent>();
    const Game::ItemController& spot = area->ItemBuyUpdate();
    const glm::vec3 goal = spot.node().position();
    ASSERT_TRUE(agent->SetDestination(goal)) << area->Model().ID;
    // The exact centre need not be walkable; it is enough that the nearest reachable point lies
    // inside the spot's radius.
    EXPECT_LT(glm::length(agent->destination() - goal), spot.Radius())
        << area->Model().ID << ": the nearest point the player can reach is "
        << glm::length(agent->destination() - goal) << " from its spot";
    gym.engine().Destroy(walker);
  }
}

}  // namespace
