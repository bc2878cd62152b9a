#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshWorld.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "game/places/entity/RouteView.h"
#include "game/places/items/ItemAimView.h"
#include "game/places/items/ItemUtilityView.h"
#include "game/places/toilets/ToiletView.h"
#include "game/places/utility/UtilityView.h"
#include "support/GameHarness.h"

namespace {

// The far corner of area 3, the last area of gym 2.
const glm::vec3 kFarCorner(7.5f, 0.0f, 10.0f);

// Gym 2 from the shipped start-up, with the areas bought that the store says, and a walker at the
// customers' spawn point by the entrance, headed for the far corner.
class ShippedGymNavMesh : public testing::Test {
 protected:
  engine::NavMeshAgent& WalkToTheFarCorner(bool everyAreaBought) {
    _game = std::make_unique<testing_support::GameHarness>();
    if (everyAreaBought)
      for (const char* area : {"IsPurchasedHotel2Area2", "IsPurchasedHotel2Area3"})
        engine::PlayerPrefs::SetInt(area, 1);
    _game->Boot();
    _game->RunSeconds(1.0f);
    return WalkFromTheEntrance(kFarCorner);
  }
  engine::NavMeshAgent& WalkFromTheEntrance(const glm::vec3& to) {
    EXPECT_TRUE(_game->engine().sceneManager().IsLoaded(2));
    EXPECT_NE(_game->engine().Service<engine::NavMeshWorld>().navMesh(), nullptr);
    engine::Node* walker = _game->engine().sceneManager().GetSceneByBuildIndex(2).CreateRoot("Walker");
    walker->SetPosition(_game->NodeAt("Level/UnitSpawnPoint").position());
    auto* agent = walker->AddComponent<engine::NavMeshAgent>();
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_TRUE(agent->SetDestination(to));
    return *agent;
  }
  std::unique_ptr<testing_support::GameHarness> _game;
};

// A fresh gym walks only in area 1: the corner resolves to the nearest point there, straight south of it
// in the curl room, in front of the room's back wall (at z = -2.35, 0.12 thick; the walker keeps its
// radius from it), which backs onto the wall to area 2.
TEST_F(ShippedGymNavMesh, AFreshGymLeadsOnlyToTheWallOfItsFirstArea) {
  engine::NavMeshAgent& agent = WalkToTheFarCorner(false);
  EXPECT_NEAR(agent.destination().x, kFarCorner.x, 0.1f);
  EXPECT_NEAR(agent.destination().z, -2.71f, 0.1f);
}

// With every area bought their separating walls stand open and the way leads to the corner itself, round
// the machines.
TEST_F(ShippedGymNavMesh, WithEveryAreaBoughtTheEntranceReachesTheFarCorner) {
  engine::NavMeshAgent& agent = WalkToTheFarCorner(true);
  EXPECT_EQ(agent.pathStatus(), engine::NavMeshPathStatus::PathComplete);
  EXPECT_LT(glm::length(agent.destination() - kFarCorner), 0.05f);
  EXPECT_GT(agent.remainingDistance(), glm::length(agent.destination() - agent.position()));
}

// The stocked utility station's shelf stands in the way of nothing: each towel pile's spot can be reached.
TEST_F(ShippedGymNavMesh, EveryTowelPileOfTheStockedStationCanBeReached) {
  _game = std::make_unique<testing_support::GameHarness>();
  engine::PlayerPrefs::SetInt("HotelProgress2", 1000);
  _game->Boot();
  _game->RunSeconds(1.0f);
  const auto* station = _game->NodeAt("Level/Hotel2Utility0").GetComponent<Game::UtilityView>();
  ASSERT_NE(station, nullptr);
  ASSERT_TRUE(station->MeshesHolder()->activeInHierarchy()) << "stocked";
  for (const Game::ItemUtilityView* pile : station->Items()) {
    const glm::vec3 spot = pile->node().position();
    engine::NavMeshAgent& agent = WalkFromTheEntrance(spot);
    EXPECT_EQ(agent.pathStatus(), engine::NavMeshPathStatus::PathComplete);
    EXPECT_LT(glm::length(agent.destination() - spot), 0.05f);
  }
}

// With every post-workout room bought and open, a customer from the entrance reaches the spot in each
// cabin and each place of each room's queue: the cabins' walls and the rooms' sides leave the way in free.
TEST_F(ShippedGymNavMesh, EveryCabinAndQueuePlaceOfTheBoughtPostWorkoutRoomsCanBeReached) {
  _game = std::make_unique<testing_support::GameHarness>();
  for (const char* id : {"Area2", "Area3", "Room1", "Room2", "Room3"})
    engine::PlayerPrefs::SetInt(std::string("IsPurchasedHotel2") + id, 1);
  _game->Boot();
  _game->RunSeconds(1.0f);
  for (const char* id : {"Hotel2Room1", "Hotel2Room2", "Hotel2Room3"}) {
    SCOPED_TRACE(id);
    const auto* room = _game->NodeAt(std::string("Level/") + id).GetComponent<Game::ToiletView>();
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(room->MeshesHolder()->activeInHierarchy()) << "bought";
    std::vector<glm::vec3> spots;
    for (const Game::ItemAimView* cabin : room->Items()) spots.push_back(cabin->CustomerPosition());
    for (const engine::Node* place : room->Line()->Points()) spots.push_back(place->position());
    for (glm::vec3 spot : spots) {
      spot.y = 0.0f;
      engine::NavMeshAgent& agent = WalkFromTheEntrance(spot);
      EXPECT_EQ(agent.pathStatus(), engine::NavMeshPathStatus::PathComplete);
      EXPECT_LT(glm::length(agent.destination() - spot), 0.05f) << spot.x << ", " << spot.z;
    }
  }
}

}  // namespace
