#include <gtest/gtest.h>

#include "engine/NavMeshAgent.h"
#include "engine/NavMeshWorld.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "support/GameHarness.h"

namespace {

// The shipped start-up ends in gym 2 with a navmesh over the one area bought. From the customers' spawn
// point at the entrance, the far corner of area 3 resolves to the nearest point of area 1, in front of
// its wall. With the floors of areas 2 and 3 shown and area 1's wall to area 2 gone (what buying them
// does), the way leads to the corner itself, round the machines.
TEST(ShippedGymNavMesh, TheWalkableGymGrowsWithItsFloorsAndOpensWithItsWalls) {
  testing_support::GameHarness game;
  // Every area bought: their separating walls stand open.
  for (const char* area : {"IsPurchasedHotel2Area2", "IsPurchasedHotel2Area3"})
    engine::PlayerPrefs::SetInt(area, 1);
  game.Boot();
  game.RunSeconds(1.0f);
  ASSERT_TRUE(game.engine().sceneManager().IsLoaded(2));
  ASSERT_NE(game.engine().Service<engine::NavMeshWorld>().navMesh(), nullptr);

  engine::Scene& gym = game.engine().sceneManager().GetSceneByBuildIndex(2);
  engine::Node* walker = gym.CreateRoot("Walker");
  walker->SetPosition(game.NodeAt("Level/UnitSpawnPoint").position());
  auto* agent = walker->AddComponent<engine::NavMeshAgent>();
  ASSERT_TRUE(agent->isOnNavMesh());
  const glm::vec3 corner(7.5f, 0.0f, 10.0f);
  ASSERT_TRUE(agent->SetDestination(corner));
  // The wall between areas 1 and 2 stands at z = -2, 0.3 thick; the agent keeps its radius from it.
  EXPECT_NEAR(agent->destination().x, corner.x, 0.05f);
  EXPECT_NEAR(agent->destination().z, -2.45f, 0.1f);

  game.NodeAt("Level/Hotel2Area2/Floor/Lvl1").SetActive(true);
  game.NodeAt("Level/Hotel2Area3/Floor/Lvl1").SetActive(true);
  game.NodeAt("Level/Hotel2Area1/HidingWalls").SetActive(false);
  ASSERT_TRUE(agent->SetDestination(corner));
  EXPECT_EQ(agent->pathStatus(), engine::NavMeshPathStatus::PathComplete);
  EXPECT_LT(glm::length(agent->destination() - corner), 0.05f);
  EXPECT_GT(agent->remainingDistance(), glm::length(agent->destination() - walker->position()));
  EXPECT_EQ(game.caughtExceptions(), 0);
}

}  // namespace
