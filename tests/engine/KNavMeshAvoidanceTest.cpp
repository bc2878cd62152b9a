#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/AvoidancePass.h"
#include "engine/ComponentRegistry.h"
#include "engine/KNavMeshAvoidance.h"
#include "engine/NavMeshWorld.h"
#include "engine/ReferenceAvoidancePass.h"
#include "support/ScopedContentRoot.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

using Quarnel::Utils::KNavMeshAvoidance;

constexpr float kDt = 1.0f / 30.0f;

// The nav_room fixture (a 16 x 8 floor, a wall with a door across x = 0, a desk), loaded.
class AvoidanceRoomTest : public testing::Test {
 protected:
  AvoidanceRoomTest() {
    RegisterEngineComponents();
    _scene = &_world.LoadSceneFile("scenes/nav_room.json");
    _avoidance = _scene->CreateRoot("Avoidance")->AddComponent<KNavMeshAvoidance>();
  }

  NavMeshAgent* AddAgent(const glm::vec3& position) {
    Node* node = _scene->CreateRoot("Walker");
    node->SetPosition(position);
    return node->AddComponent<NavMeshAgent>();
  }

  testing_support::ScopedContentRoot _contentRoot{GYMKEEPER_TEST_FIXTURES_DIR};
  testing_support::TestWorld _world;
  Scene* _scene = nullptr;
  KNavMeshAvoidance* _avoidance = nullptr;
};

// Two crowds start from the same 200 random spots; the component pushes one on its grid, the all-pairs
// pass pushes the other. Walls and the desk stop some moves short, so agents end where the mesh lets them.
TEST_F(AvoidanceRoomTest, TheGridPassMovesACrowdExactlyAsTheAllPairsPass) {
  std::mt19937 random(20261223);
  std::uniform_real_distribution<float> x(-7.5f, 7.5f), z(-3.5f, 3.5f);
  std::vector<NavMeshAgent*> reference;
  for (int i = 0; i < 200; ++i) {
    const glm::vec3 spot(x(random), 0.0f, z(random));
    reference.push_back(AddAgent(spot));
    _avoidance->AddAgent(AddAgent(spot));
  }
  const std::vector<NavMeshAgent*>& grid = _avoidance->agents();
  std::vector<glm::vec3> start;
  for (NavMeshAgent* agent : grid) start.push_back(agent->position());

  AvoidanceSettings settings;
  settings.deltaTime = kDt;  // the component's defaults: distance 3, strength 1, speed 1
  for (int frame = 0; frame < 600; ++frame) {
    _world.engine.Frame(kDt);
    ReferenceAvoidancePass(std::span<NavMeshAgent* const>(reference), settings);
    for (size_t i = 0; i < grid.size(); ++i) {
      ASSERT_EQ(grid[i]->position(), reference[i]->position()) << "agent " << i << " at frame " << frame;
    }
  }
  float moved = 0.0f;
  for (size_t i = 0; i < grid.size(); ++i) moved += glm::length(grid[i]->position() - start[i]);
  EXPECT_GT(moved / static_cast<float>(grid.size()), 1.0f);
}

TEST_F(AvoidanceRoomTest, NeighboursPushApartAlongTheFloorAndLoneOrOffMeshAgentsStay) {
  EXPECT_EQ(KNavMeshAvoidance::Api, _avoidance);
  NavMeshAgent* west = AddAgent({-4, 0, 0});
  NavMeshAgent* east = AddAgent({-3, 0, 0});
  NavMeshAgent* lone = AddAgent({6, 0, 0});
  NavMeshAgent* offA = AddAgent({30, 0, 0});
  NavMeshAgent* offB = AddAgent({31, 0, 0});
  ASSERT_FALSE(offA->isOnNavMesh());
  for (NavMeshAgent* agent : {west, east, lone, offA, offB}) _avoidance->AddAgent(agent);
  const glm::vec3 loneStart = lone->position();  // on the mesh's surface

  _world.engine.Frame(kDt);
  // West moves first, a whole step; east then sums against west's new position, still straight east.
  EXPECT_NEAR(west->position().x, -4.0f - kDt, 1e-5f);
  EXPECT_NEAR(east->position().x, -3.0f + kDt, 1e-5f);
  EXPECT_NEAR(west->position().z, 0.0f, 1e-6f);
  EXPECT_EQ(lone->position(), loneStart);
  EXPECT_EQ(offA->position(), glm::vec3(30, 0, 0));
  EXPECT_EQ(offB->position(), glm::vec3(31, 0, 0));

  // Listed twice, an agent is pushed twice; removing takes out one listing.
  _avoidance->AddAgent(west);
  _avoidance->RemoveAgent(west);
  _avoidance->RemoveAgent(east);
  EXPECT_EQ(_avoidance->agents(), (std::vector<NavMeshAgent*>{lone, offA, offB, west}));
}

// A free-moving agent for the pass alone: `gain` scales its moves (a mesh that puts an agent farther than
// asked), onMesh false leaves it where it is.
struct PointAgent {
  glm::vec3 at;
  bool onMesh = true;
  float gain = 1.0f;
  glm::vec3 position() const { return at; }
  bool isOnNavMesh() const { return onMesh; }
  void Move(const glm::vec3& offset) { at += offset * gain; }
};

// Crowds that try the grid's corners: agents listed twice, agents that jump farther than a frame's push,
// agents off the mesh, a pile on one spot; on their own since they widen every cell, a straggler far away
// and an agent at a non-finite spot; a lattice whose neighbours stand exactly at the avoidance distance
// (a push of weight zero, and rows that cross cell edges together); and crowds small enough to go without
// the grid.
TEST(AvoidancePassTest, AwkwardCrowdsGiveTheAllPairsResultToo) {
  struct Crowd {
    const char* name;
    int scattered;  // random spots; the pile, the jumpers and the agents off the mesh come on top
    int latticeSide;
    bool stragglers;
    bool small;  // few enough to be summed without the grid
  };
  const Crowd crowds[] = {
      {"in one place", 300, 0, false, false},         {"with stragglers", 300, 0, true, false},
      {"on a lattice", 0, 17, false, false},          {"small, in one place", 100, 0, false, true},
      {"small, with stragglers", 100, 0, true, true}, {"small, on a lattice", 0, 7, false, true},
  };
  AvoidanceSettings settings;
  settings.sqrMaxAvoidanceDistance = 2.5f * 2.5f;
  settings.strength = 0.7f;
  settings.distance = 1.5f;
  settings.deltaTime = 0.05f;
  auto build = [](const Crowd& crowd) {
    std::vector<PointAgent> agents;
    std::mt19937 random(7);
    std::uniform_real_distribution<float> spot(-10.0f, 10.0f), height(0.0f, 2.0f);
    for (int i = 0; i < crowd.scattered; ++i)
      agents.push_back({{spot(random), height(random), spot(random)}});
    for (int i = 0; i < crowd.latticeSide * crowd.latticeSide; ++i)
      agents.push_back({{2.5f * static_cast<float>(i % crowd.latticeSide), 0,
                         2.5f * static_cast<float>(i / crowd.latticeSide)}});
    for (int i = 0; i < 6; ++i) agents.push_back({{1, 0, 1}});
    for (size_t i = 3; i < agents.size(); i += 10) agents[i].gain = 20.0f;
    agents[11].onMesh = agents[12].onMesh = false;
    if (crowd.stragglers) {
      agents.push_back({{5000, 0, -3000}});
      agents.push_back({{NAN, 0, 0}});
    }
    return agents;
  };
  auto list = [](std::vector<PointAgent>& agents) {
    std::vector<PointAgent*> pointers;
    for (PointAgent& agent : agents) pointers.push_back(&agent);
    pointers.push_back(&agents[5]);
    pointers.insert(pointers.begin() + 20, &agents[5]);
    return pointers;
  };
  for (const Crowd& crowd : crowds) {
    SCOPED_TRACE(crowd.name);
    std::vector<PointAgent> gridAgents = build(crowd), referenceAgents = build(crowd);
    const std::vector<PointAgent*> gridList = list(gridAgents), referenceList = list(referenceAgents);
    ASSERT_EQ(gridList.size() <= AvoidancePass<PointAgent>::kSmallCrowd, crowd.small);
    AvoidancePass<PointAgent> pass;
    for (int frame = 0; frame < 200; ++frame) {
      pass.Pass(std::span<PointAgent* const>(gridList), settings);
      ReferenceAvoidancePass(std::span<PointAgent* const>(referenceList), settings);
      for (size_t i = 0; i < gridAgents.size(); ++i) {
        if (std::isnan(referenceAgents[i].at.x)) continue;
        ASSERT_EQ(gridAgents[i].at, referenceAgents[i].at) << "agent " << i << " at frame " << frame;
      }
    }
    EXPECT_GT(glm::length(gridAgents[3].at - build(crowd)[3].at), 1.0f);
  }
}

// The filter that lets candidates through four at a time, against the one without vector registers:
// the same lanes, NaN lanes never, a distance exactly at the bound always.
TEST(AvoidancePassTest, TheFourLaneFilterPassesTheSameLanesEverywhere) {
  std::mt19937 random(3);
  std::uniform_real_distribution<float> spot(-4.0f, 4.0f);
  const glm::vec3 p(0.5f, 0.25f, -1.0f);
  const float bound = 9.0f;
  for (int round = 0; round < 2000; ++round) {
    float x[4], z[4];
    for (int k = 0; k < 4; ++k) {
      x[k] = spot(random);
      z[k] = spot(random);
    }
    const bool nan = round % 7 == 0, atBound = !nan && round % 5 == 0;
    if (nan) z[round % 4] = NAN;
    if (atBound) x[1] = p.x + 3.0f, z[1] = p.z;  // exactly at the bound
    const uint32_t portable = NearLanesPortable(x, z, p, bound);
    ASSERT_EQ(NearLanes(p, bound)(x, z), portable) << "round " << round;
    if (nan) {
      EXPECT_EQ(portable & (1u << (round % 4)), 0u);
    }
    if (atBound) {
      EXPECT_NE(portable & 2u, 0u);
    }
  }
}

}  // namespace
}  // namespace engine
