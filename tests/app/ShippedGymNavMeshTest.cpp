#include <gtest/gtest.h>

#include "engine/NavMeshAgent.h"
#include "engine/NavMeshWorld.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "support/GameHarness.h"

namespace {

// The shipped start-up ends in gym 2 with a navmesh: from the customers' spawn point at the entrance a
// walker reaches the far north-east corner (beside the plant that stands in it), round the machines.
TEST(ShippedGymNavMesh, TheEntranceReachesTheFarCornerOfGym2) {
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
  const glm::vec3 corner(8.4f, 0.0f, 10.2f);
  ASSERT_TRUE(agent->SetDestination(corner));
  EXPECT_EQ(agent->pathStatus(), engine::NavMeshPathStatus::PathComplete);
  EXPECT_LT(glm::length(agent->destination() - corner), 0.05f);
  // Longer than the straight line: the way bends round what stands in it.
  EXPECT_GT(agent->remainingDistance(), glm::length(agent->destination() - walker->position()));
  EXPECT_EQ(game.caughtExceptions(), 0);
}

}  // namespace
