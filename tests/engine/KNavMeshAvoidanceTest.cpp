#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/nav/AvoidanceNeighbours.h"
#include "engine/nav/KNavMeshAvoidance.h"
#include "engine/nav/NavMeshWorld.h"
#include "engine/nav/ReferenceAvoidancePass.h"
#include "engine/scene/ComponentRegistry.h"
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

// Two crowds start from the same 200 random spots; the component pushes one by its lists, the all-pairs
// pass pushes the other. Walls and the desk stop some moves short, so agents end where the mesh lets them.
TEST_F(AvoidanceRoomTest, TheComponentMovesACrowdExactlyAsTheAllPairsPass) {
  std::mt19937 random(20261223);
  std::uniform_real_distribution<float> x(-7.5f, 7.5f), z(-3.5f, 3.5f);
  std::vector<NavMeshAgent*> reference;
  for (int i = 0; i < 200; ++i) {
    const glm::vec3 spot(x(random), 0.0f, z(random));
    reference.push_back(AddAgent(spot));
    _avoidance->AddAgent(AddAgent(spot));
  }
  const std::vector<NavMeshAgent*>& listed = _avoidance->agents();
  std::vector<glm::vec3> start;
  for (NavMeshAgent* agent : listed) start.push_back(agent->position());

  AvoidanceSettings settings;
  settings.deltaTime = kDt;  // the component's defaults: distance 3, strength 1, speed 1
  for (int frame = 0; frame < 600; ++frame) {
    _world.engine.Frame(kDt);
    ReferenceAvoidancePass(std::span<NavMeshAgent* const>(reference), settings);
    for (size_t i = 0; i < listed.size(); ++i) {
      ASSERT_EQ(listed[i]->position(), reference[i]->position()) << "agent " << i << " at frame " << frame;
    }
  }
  float moved = 0.0f;
  for (size_t i = 0; i < listed.size(); ++i) moved += glm::length(listed[i]->position() - start[i]);
  EXPECT_GT(moved / static_cast<float>(listed.size()), 1.0f);
  EXPECT_EQ(_world.engine.caughtExceptions(), 0);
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

// Crowds that try the lists' corners: agents listed twice, agents that jump farther than the lists allow
// in the middle of a pass, agents off the mesh, a pile on one spot; on their own since they widen every
// cell, a straggler far away and an agent at a non-finite spot; a lattice whose neighbours stand exactly at
// the avoidance distance (a push of weight zero); a crowd that walks between passes, as characters do, so
// the lists are made again now and then; one without jumpers, whose lists would last, but whose avoidance
// distance and agent list change; and a pile too dense to list, summed as the all-pairs pass sums it.
TEST(AvoidanceNeighboursTest, AwkwardCrowdsGiveTheAllPairsResultToo) {
  struct Crowd {
    const char* name;
    int scattered;  // random spots; the pile, the jumpers and the agents off the mesh come on top
    int latticeSide;
    int pile;
    bool stragglers;
    bool walking;
    bool jumpers;
    bool changing;  // the avoidance distance doubles at frame 40; ten listings go and come back
  };
  const Crowd crowds[] = {
      {"scattered", 200, 0, 6, false, false, true, false},
      {"with stragglers", 200, 0, 6, true, false, true, false},
      {"on a lattice", 0, 13, 6, false, false, true, false},
      {"walking", 150, 0, 6, false, true, true, false},
      {"small, walking", 30, 0, 6, true, true, true, false},
      {"changing", 150, 0, 6, false, false, false, true},
      {"in a pile", 20, 0, 120, false, false, true, false},
  };

  auto build = [](const Crowd& crowd) {
    std::vector<PointAgent> agents;
    std::mt19937 random(7);
    std::uniform_real_distribution<float> spot(-10.0f, 10.0f), height(0.0f, 2.0f);
    for (int i = 0; i < crowd.scattered; ++i)
      agents.push_back({{spot(random), height(random), spot(random)}});
    for (int i = 0; i < crowd.latticeSide * crowd.latticeSide; ++i)
      agents.push_back({{2.5f * static_cast<float>(i % crowd.latticeSide), 0,
                         2.5f * static_cast<float>(i / crowd.latticeSide)}});
    for (int i = 0; i < crowd.pile; ++i)
      agents.push_back({{1, 0, 1.0f + 0.001f * static_cast<float>(i % 3)}});
    for (size_t i = 3; crowd.jumpers && i < agents.size(); i += 10) agents[i].gain = 20.0f;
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
    AvoidanceSettings settings;
    settings.sqrMaxAvoidanceDistance = 2.5f * 2.5f;
    settings.strength = 0.7f;
    settings.distance = 1.5f;
    settings.deltaTime = 0.05f;
    std::vector<PointAgent> listAgents = build(crowd), referenceAgents = build(crowd);
    std::vector<PointAgent*> listed = list(listAgents), referenceList = list(referenceAgents);
    AvoidanceNeighbours<PointAgent> neighbours;
    for (int frame = 0; frame < 120; ++frame) {
      if (crowd.changing && frame == 40) settings.sqrMaxAvoidanceDistance *= 4.0f;
      if (crowd.changing && frame % 30 == 29) {
        for (std::vector<PointAgent*>* pointers : {&listed, &referenceList}) {
          if (pointers->size() > referenceAgents.size() + 2)
            pointers->resize(pointers->size() - 10);
          else
            pointers->insert(pointers->end(), pointers->begin(), pointers->begin() + 10);
        }
      }
      neighbours.Pass(std::span<PointAgent* const>(listed), settings);
      ReferenceAvoidancePass(std::span<PointAgent* const>(referenceList), settings);
      for (size_t i = 0; i < listAgents.size(); ++i) {
        if (std::isnan(referenceAgents[i].at.x)) continue;
        ASSERT_EQ(listAgents[i].at, referenceAgents[i].at) << "agent " << i << " at frame " << frame;
      }
      if (crowd.walking) {
        // Each walks its own way at a run, a third of the avoidance distance in a few frames.
        for (size_t i = 0; i < listAgents.size(); ++i) {
          const float angle = static_cast<float>(i) * 2.4f;
          const glm::vec3 walk = 0.15f * glm::vec3(std::cos(angle), 0.0f, std::sin(angle));
          listAgents[i].at += walk;
          referenceAgents[i].at += walk;
        }
      }
    }
    EXPECT_GT(glm::length(listAgents[3].at - build(crowd)[3].at), crowd.jumpers ? 1.0f : 0.1f);
  }
}

// The sums that measure four neighbours at a time, against AddAvoidancePush neighbour by neighbour: the
// same sum to the last bit over runs of groups of four, with NaN lanes, neighbours exactly at the avoidance
// distance (a term of weight zero, -0 where the offset is negative) and some too far to push; and the
// near test against the one without vector registers.
TEST(AvoidanceNeighboursTest, TheFourLaneSumsMatchTheScalarPushEverywhere) {
  std::mt19937 random(3);
  std::uniform_real_distribution<float> spot(-4.0f, 4.0f);
  const glm::vec3 p(0.5f, 0.25f, -1.0f);
  AvoidanceSettings settings;
  settings.strength = 0.7f;
  const auto bits = [](const glm::vec3& v) {
    return std::array<uint32_t, 3>{std::bit_cast<uint32_t>(v.x), std::bit_cast<uint32_t>(v.y),
                                   std::bit_cast<uint32_t>(v.z)};
  };
  for (int round = 0; round < 500; ++round) {
    std::vector<glm::vec3> at(4 * (1 + round % 5) + 1);  // whole fours and the four bytes read after them
    for (glm::vec3& q : at) q = {spot(random), spot(random) * 0.2f, spot(random)};
    if (round % 7 == 0) at[round % 4].z = NAN;
    if (round % 3 == 0) at[1] = p + glm::vec3(3.0f, 0.0f, 0.0f);  // at the distance, a negative offset
    if (round % 5 == 0) at[2] = p + glm::vec3(0.0f, 0.0f, 3.0f);
    PushSum fast(p, settings);
    glm::vec3 scalar(0.0f);
    for (size_t k = 0; k + 1 < at.size(); k += 4) {
      fast.Add(FourPositions{{&at[k], &at[k + 1], &at[k + 2], &at[k + 3]}});
      for (size_t lane = k; lane < k + 4; ++lane) AddAvoidancePush(p, at[lane], settings, scalar);
    }
    ASSERT_EQ(bits(fast.sum()), bits(scalar)) << "round " << round;
    const FourPositions four{{&at[0], &at[1], &at[2], &at[3]}};
    ASSERT_EQ(NearLanes(p, 6.0f)(four), NearLanesPortable(four, p, 6.0f)) << "round " << round;
  }
}

}  // namespace
}  // namespace engine
