#include <gtest/gtest.h>

#include <recastnavigation/DetourNavMesh.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/nav/NavMeshWorld.h"
#include "engine/scene/ComponentRegistry.h"
#include "support/ScopedContentRoot.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

constexpr float kDt = 1.0f / 30.0f;

// A 16 x 8 floor cut in two by a wall across x = 0 whose middle part is a door, and a desk turned by 45
// degrees in the west half. The agents' radius is 0.3.
class NavMeshTest : public testing::Test {
 protected:
  NavMeshTest() {
    RegisterEngineComponents();
    // Tiles of 24 cells of 0.15 m: 3.6 m, counted from the floor's west and south edges (-8, -4).
    navWorld().settings().cellSize = 0.15f;
    navWorld().settings().tileCells = 24;
    _scene = &_world.LoadSceneFile("scenes/nav_room.json");
    navWorld().Sync();
  }

  NavMeshWorld& navWorld() { return _world.engine.Service<NavMeshWorld>(); }

  NavMeshAgent& AddAgent(const glm::vec3& position) {
    Node* node = _scene->CreateRoot("Walker");
    node->SetPosition(position);
    return *node->AddComponent<NavMeshAgent>();
  }

  void WalkUntilStill(NavMeshAgent& agent, int maxFrames = 600) {
    for (int frame = 0; frame < maxFrames; ++frame) {
      _world.engine.Frame(kDt);
      if (frame > 2 && glm::length(agent.velocity()) == 0.0f) return;
    }
  }

  std::map<NavMeshWorld::Tile, dtTileRef> TileRefs() {
    std::map<NavMeshWorld::Tile, dtTileRef> refs;
    for (int x = 0; x < navWorld().tileCountX(); ++x)
      for (int z = 0; z < navWorld().tileCountZ(); ++z)
        refs[{x, z}] = navWorld().navMesh()->getTileRefAt(x, z, 0);
    return refs;
  }

  testing_support::ScopedContentRoot _contentRoot{GYMKEEPER_TEST_FIXTURES_DIR};
  testing_support::TestWorld _world;
  Scene* _scene = nullptr;
};

TEST_F(NavMeshTest, AMoveIntoTheWallStopsAtTheWallAndStaysOnTheFloor) {
  NavMeshAgent& agent = AddAgent({-3, 0, -2.5f});
  ASSERT_TRUE(agent.isOnNavMesh());
  for (int step = 0; step < 60; ++step) agent.Move({0.1f, 0, 0});
  // The wall's west face is at x = -0.1; the agent's body keeps its radius from it.
  EXPECT_NEAR(agent.position().x, -0.4f, 0.06f);
  EXPECT_NEAR(agent.position().z, -2.5f, 1e-3f);
  EXPECT_NEAR(agent.position().y, 0.0f, 0.01f);

  // Along the wall it slides instead of sticking.
  for (int step = 0; step < 10; ++step) agent.Move({0.1f, 0, 0.1f});
  EXPECT_NEAR(agent.position().x, -0.4f, 0.06f);
  EXPECT_NEAR(agent.position().z, -1.5f, 0.02f);
}

TEST_F(NavMeshTest, AWalkThroughAClosedWallEndsAtTheWall) {
  NavMeshAgent& agent = AddAgent({-3, 0, 0});
  ASSERT_TRUE(agent.SetDestination({3, 0, 0}));
  EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathPartial);
  EXPECT_NEAR(agent.destination().x, -0.4f, 0.06f);
  WalkUntilStill(agent);
  EXPECT_NEAR(agent.position().x, -0.4f, 0.06f);
  EXPECT_NEAR(agent.remainingDistance(), 0.0f, 0.01f);
}

// A path for something that steers itself: it starts where it stands and, with the door shut, ends at the
// wall, as near the target as the mesh goes; once the door opens it goes through the door to the target.
TEST_F(NavMeshTest, APathOfCornersEndsAsNearAsTheMeshGoes) {
  const std::vector<glm::vec3> shut = NavMeshPath::Corners({-3, 0, 0}, {3, 0, 0});
  ASSERT_GE(shut.size(), 2u);
  EXPECT_NEAR(glm::distance(shut.front(), glm::vec3(-3, 0, 0)), 0.0f, 0.05f);
  EXPECT_NEAR(shut.back().x, -0.4f, 0.06f);

  _scene->Find("Room/Door")->SetActive(false);
  const std::vector<glm::vec3> open = NavMeshPath::Corners({-3, 0, -2.5f}, {3, 0, -2.5f});
  ASSERT_GE(open.size(), 3u) << "round the wall, through the door";
  EXPECT_NEAR(glm::distance(open.back(), glm::vec3(3, 0, -2.5f)), 0.0f, 0.05f);
  for (size_t i = 1; i + 1 < open.size(); ++i) EXPECT_LT(std::abs(open[i].x), 0.6f) << "a corner at the door";
}

// A target off the mesh (outside the room, inside the desk) resolves to the nearest point the agent can
// stand on, and the agent walks there, turned the way it walked.
TEST_F(NavMeshTest, ADestinationOffTheMeshResolvesToTheNearestReachablePoint) {
  struct Case {
    const char* name;
    glm::vec3 target;
    glm::vec3 anchor;  // the resolved point lies `distance` from here
    float distance;
  };
  const Case cases[] = {
      // The floor's edge is a ledge: the mesh keeps the radius and one cell from it.
      {"beyond the west end", {-20, 0, -1}, {-7.6f, 0, -1}, 0.0f},
      {"above the floor", {-6, 5, -3}, {-6, 0, -3}, 0.0f},
      // The desk's centre: the nearest free point is half the desk's depth plus the radius away.
      {"inside the desk", {-5, 0, 2}, {-5, 0, 2}, 0.8f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NavMeshAgent& agent = AddAgent({-4, 0, -1});
    ASSERT_TRUE(agent.SetDestination(c.target));
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathComplete);
    EXPECT_NEAR(glm::length(agent.destination() - c.anchor), c.distance, 0.08f);
    WalkUntilStill(agent);
    EXPECT_LT(glm::length(agent.position() - agent.destination()), 0.01f);
    EXPECT_LT(agent.remainingDistance(), 0.01f);
    agent.node().SetActive(false);
  }
}

TEST_F(NavMeshTest, OpeningTheDoorRebuildsOnlyItsTilesAndOpensThePath) {
  NavMeshAgent& agent = AddAgent({-3, 0, 0});
  ASSERT_TRUE(agent.SetDestination({3, 0, 0}));
  ASSERT_EQ(agent.pathStatus(), NavMeshPathStatus::PathPartial);
  const auto before = TileRefs();

  _scene->Find("Room/Door")->SetActive(false);
  navWorld().Sync();

  const std::vector<NavMeshWorld::Tile>& rebuilt = navWorld().lastRebuiltTiles();
  for (const auto& [tile, ref] : TileRefs()) {
    const bool wasRebuilt = std::find(rebuilt.begin(), rebuilt.end(), tile) != rebuilt.end();
    EXPECT_EQ(ref != before.at(tile), wasRebuilt) << "tile " << tile.first << "," << tile.second;
  }
  // The door spans x -0.1..0.1 and z -1..1; widened by the tile border (5 cells, 0.75 m) it reaches
  // the tile columns from x = -4.4 and x = -0.8 and the tile rows from z = -4 and z = -0.4.
  EXPECT_EQ(rebuilt, (std::vector<NavMeshWorld::Tile>{{1, 0}, {1, 1}, {2, 0}, {2, 1}}));

  // The walking agent notices the new mesh and goes through.
  WalkUntilStill(agent);
  EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathComplete);
  EXPECT_NEAR(agent.position().x, 3.0f, 0.01f);

  // Closing it again cuts the path at the wall.
  _scene->Find("Room/Door")->SetActive(true);
  ASSERT_TRUE(agent.SetDestination({-3, 0, 0}));
  EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathPartial);
}

// What changes an agent's path mid-walk (a new destination, a push, a wall that shuts, a warp) counts at
// once: the distance it reports is that of a path planned afresh from where it stands, and it ends where
// the changed path ends.
TEST_F(NavMeshTest, AChangeMidWalkCountsAtOnce) {
  struct Case {
    const char* name;
    std::function<void(NavMeshAgent&)> change;
    glm::vec3 end;
    NavMeshPathStatus status;
  };
  Node* door = _scene->Find("Room/Door");
  const Case cases[] = {
      {"a new destination",
       [](NavMeshAgent& agent) {
         agent.SetDestination({-6, 0, -3});
       },
       {-6, 0, -3},
       NavMeshPathStatus::PathComplete},
      {"a push aside",
       [](NavMeshAgent& agent) {
         agent.Move({0, 0, -0.5f});
       },
       {3, 0, -2.5f},
       NavMeshPathStatus::PathComplete},
      // The wall's west face keeps the agent's radius from it.
      {"the door shut for a frame",
       [&](NavMeshAgent&) {
         door->SetActive(true);
         _world.engine.Frame(kDt);
       },
       {-0.4f, 0, -2.5f},
       NavMeshPathStatus::PathPartial},
      {"a warp",
       [](NavMeshAgent& agent) {
         agent.Warp({-5, 0, -3});
       },
       {-5, 0, -3},
       NavMeshPathStatus::PathComplete},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    door->SetActive(false);
    NavMeshAgent& agent = AddAgent({-3, 0, -2.5f});
    ASSERT_TRUE(agent.SetDestination({3, 0, -2.5f}));
    for (int frame = 0; frame < 10; ++frame) _world.engine.Frame(kDt);
    ASSERT_GT(agent.remainingDistance(), 1.0f);

    c.change(agent);
    float planned = 0.0f;
    if (agent.hasPath()) {
      const std::vector<glm::vec3> path = NavMeshPath::Corners(agent.position(), agent.destination());
      ASSERT_FALSE(path.empty());
      for (size_t i = 1; i < path.size(); ++i) planned += glm::distance(path[i - 1], path[i]);
    }
    EXPECT_NEAR(agent.remainingDistance(), planned, 0.01f);

    WalkUntilStill(agent);
    EXPECT_LT(glm::length(agent.position() - c.end), 0.06f);
    EXPECT_EQ(agent.pathStatus(), c.status);
    EXPECT_LT(agent.remainingDistance(), 0.01f);
    agent.node().SetActive(false);
  }
}

TEST_F(NavMeshTest, BakingTheSameRoomTwiceGivesTheSameTiles) {
  auto tileBytes = [this] {
    std::vector<std::vector<unsigned char>> bytes;
    const dtNavMesh& mesh = *navWorld().navMesh();
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
      const dtMeshTile* tile = mesh.getTile(i);
      if (tile && tile->header) bytes.emplace_back(tile->data, tile->data + tile->dataSize);
    }
    return bytes;
  };
  const auto first = tileBytes();
  ASSERT_FALSE(first.empty());
  navWorld().Bake();
  EXPECT_EQ(tileBytes(), first);
}

TEST(NavMeshAgentWithoutMeshTest, StaysWhereItIsAndPlansNothing) {
  testing_support::TestWorld world;
  Node* node = world.LoadEmpty().CreateRoot("Walker");
  node->SetPosition({1, 0, 2});
  NavMeshAgent& agent = *node->AddComponent<NavMeshAgent>();
  world.engine.Frame(kDt);
  EXPECT_FALSE(agent.isOnNavMesh());
  EXPECT_FALSE(agent.SetDestination({5, 0, 5}));
  EXPECT_FALSE(agent.hasPath());
  agent.Move({1, 0, 0});
  world.engine.Frame(kDt);
  EXPECT_EQ(node->position(), glm::vec3(1, 0, 2));
  EXPECT_FALSE(agent.Warp({0, 0, 0}));
}

}  // namespace
}  // namespace engine
