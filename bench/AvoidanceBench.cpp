#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <span>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/nav/AvoidanceNeighbours.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavMeshWorld.h"
#include "engine/nav/ReferenceAvoidancePass.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace {

constexpr float kFrameTime = 1.0f / 60.0f;

// n NavMeshAgents at one agent per 10 square metres on a square floor with a navmesh (the busiest a gym
// gets, spread over as many gyms as it takes), pushed with the game's default avoidance settings: the
// pass as the game runs it, each push a move along the mesh.
class Crowd {
 public:
  explicit Crowd(int n) {
    _engine.sceneManager().SetBuildList({"crowd"});
    _engine.sceneManager().SetSceneBuilder(
        [](const std::string&) { return std::vector<std::unique_ptr<engine::Node>>{}; });
    engine::Scene& scene = _engine.sceneManager().LoadScene(0);
    const float side = std::sqrt(10.0f * static_cast<float>(n));
    engine::Node* floor = scene.CreateRoot("Floor");
    floor->SetPosition({0.0f, -0.05f, 0.0f});
    auto* surface = floor->AddComponent<engine::NavMeshSurface>();
    surface->size = {side + 1.0f, 0.1f, side + 1.0f};  // read when the mesh is baked, just below
    _engine.Service<engine::NavMeshWorld>().Sync();
    std::mt19937 random(1);
    std::uniform_real_distribution<float> spot(-side / 2.0f, side / 2.0f);
    for (int i = 0; i < n; ++i) {
      engine::Node* node = scene.CreateRoot("Agent");
      node->SetPosition({spot(random), 0.0f, spot(random)});
      agents.push_back(node->AddComponent<engine::NavMeshAgent>());
      _start.push_back(node->position());
    }
    settings.deltaTime = kFrameTime;
  }

  // Back to the first spots, where most agents have a neighbour to move away from.
  void Scatter() {
    for (size_t i = 0; i < agents.size(); ++i) agents[i]->node().SetPosition(_start[i]);
  }

  engine::Engine _engine;
  std::vector<engine::NavMeshAgent*> agents;
  engine::AvoidanceSettings settings;

 private:
  std::vector<glm::vec3> _start;
};

void BM_Avoidance(benchmark::State& state) {
  Crowd crowd(static_cast<int>(state.range(0)));
  engine::AvoidanceNeighbours<engine::NavMeshAgent> neighbours;
  for (auto _ : state) neighbours.Pass(std::span<engine::NavMeshAgent* const>(crowd.agents), crowd.settings);
}
BENCHMARK(BM_Avoidance)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_AvoidanceReference(benchmark::State& state) {
  Crowd crowd(static_cast<int>(state.range(0)));
  for (auto _ : state)
    engine::ReferenceAvoidancePass(std::span<engine::NavMeshAgent* const>(crowd.agents), crowd.settings);
}
BENCHMARK(BM_AvoidanceReference)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Run long enough, the crowd above settles (no agent within another's avoidance distance) and nearly every
// step is zero. These keep it busy: every 100 frames the agents go back to their first spots, so most of
// them are pushed on most frames.
template <class PassFn>
void BusyCrowd(benchmark::State& state, PassFn pass) {
  Crowd crowd(static_cast<int>(state.range(0)));
  int64_t frame = 0;
  for (auto _ : state) {
    if (frame++ % 100 == 0) {
      state.PauseTiming();
      crowd.Scatter();
      state.ResumeTiming();
    }
    pass(crowd);
  }
}

void BM_AvoidanceBusy(benchmark::State& state) {
  engine::AvoidanceNeighbours<engine::NavMeshAgent> neighbours;
  BusyCrowd(state, [&neighbours](Crowd& crowd) {
    neighbours.Pass(std::span<engine::NavMeshAgent* const>(crowd.agents), crowd.settings);
  });
}
BENCHMARK(BM_AvoidanceBusy)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_AvoidanceBusyReference(benchmark::State& state) {
  BusyCrowd(state, [](Crowd& crowd) {
    engine::ReferenceAvoidancePass(std::span<engine::NavMeshAgent* const>(crowd.agents), crowd.settings);
  });
}
BENCHMARK(BM_AvoidanceBusyReference)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The pass alone, without the navmesh: agents that move freely, at the same density. What is left is the
// cost of finding and summing the neighbours, which is where the neighbour lists and the all-pairs pass
// differ.
struct FreeAgent {
  glm::vec3 at;
  glm::vec3 position() const { return at; }
  bool isOnNavMesh() const { return true; }
  void Move(const glm::vec3& offset) { at += offset; }
};

class FreeCrowd {
 public:
  explicit FreeCrowd(int n) : _agents(static_cast<size_t>(n)) {
    const float side = std::sqrt(10.0f * static_cast<float>(n));
    std::mt19937 random(1);
    std::uniform_real_distribution<float> spot(-side / 2.0f, side / 2.0f);
    for (FreeAgent& agent : _agents) {
      agent.at = {spot(random), 0.0f, spot(random)};
      agents.push_back(&agent);
    }
    settings.deltaTime = kFrameTime;
  }

  std::vector<FreeAgent*> agents;
  engine::AvoidanceSettings settings;

 private:
  std::vector<FreeAgent> _agents;
};

void BM_AvoidancePass(benchmark::State& state) {
  FreeCrowd crowd(static_cast<int>(state.range(0)));
  engine::AvoidanceNeighbours<FreeAgent> neighbours;
  for (auto _ : state) neighbours.Pass(std::span<FreeAgent* const>(crowd.agents), crowd.settings);
}
BENCHMARK(BM_AvoidancePass)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_AvoidancePassReference(benchmark::State& state) {
  FreeCrowd crowd(static_cast<int>(state.range(0)));
  for (auto _ : state)
    engine::ReferenceAvoidancePass(std::span<FreeAgent* const>(crowd.agents), crowd.settings);
}
BENCHMARK(BM_AvoidancePassReference)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The same crowd walking, as a gym's characters do between passes: each agent at a customer's 3 m/s its
// own way, turning back every 100 frames so that the crowd stays where it is. Agents drift out of their
// neighbour lists within a few frames, so the lists are made again every few frames.
template <class PassFn>
void WalkingCrowd(benchmark::State& state, PassFn pass) {
  FreeCrowd crowd(static_cast<int>(state.range(0)));
  std::vector<glm::vec3> walk;
  for (size_t i = 0; i < crowd.agents.size(); ++i) {
    const float angle = static_cast<float>(i) * 2.4f;
    walk.push_back(3.0f * kFrameTime * glm::vec3(std::cos(angle), 0.0f, std::sin(angle)));
  }
  int64_t frame = 0;
  for (auto _ : state) {
    pass(crowd);
    const float way = frame++ / 100 % 2 == 0 ? 1.0f : -1.0f;
    for (size_t i = 0; i < walk.size(); ++i) crowd.agents[i]->at += way * walk[i];
  }
}

void BM_AvoidanceWalking(benchmark::State& state) {
  engine::AvoidanceNeighbours<FreeAgent> neighbours;
  WalkingCrowd(state, [&neighbours](FreeCrowd& crowd) {
    neighbours.Pass(std::span<FreeAgent* const>(crowd.agents), crowd.settings);
  });
}
BENCHMARK(BM_AvoidanceWalking)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_AvoidanceWalkingReference(benchmark::State& state) {
  WalkingCrowd(state, [](FreeCrowd& crowd) {
    engine::ReferenceAvoidancePass(std::span<FreeAgent* const>(crowd.agents), crowd.settings);
  });
}
BENCHMARK(BM_AvoidanceWalkingReference)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
