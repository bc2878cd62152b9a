#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "BenchGame.h"
#include "engine/core/Engine.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameStartBehaviour.h"
#include "game/framework/Context.h"
#include "game/places/elevator/ElevatorController.h"

namespace {

constexpr int kNodes = 1000;
constexpr float kFrameTime = 1.0f / 60.0f;

// The least a component can do in Update: count, and nudge its node.
class Drifter : public engine::Component {
 public:
  void Update() override {
    ++ticks;
    node().SetLocalPosition(node().localPosition() + glm::vec3(0.001f, 0.0f, 0.0f));
  }
  int64_t ticks = 0;
};

// An engine with one empty scene loaded and kNodes root nodes carrying a Drifter, started.
struct BenchWorld {
  engine::Engine engine;
  engine::Scene* scene = nullptr;
  std::vector<engine::Node*> nodes;

  BenchWorld() {
    engine.sceneManager().SetBuildList({"bench"});
    engine.sceneManager().SetSceneBuilder(
        [](const std::string&) { return std::vector<std::unique_ptr<engine::Node>>{}; });
    scene = &engine.sceneManager().LoadScene(0);
    for (int i = 0; i < kNodes; ++i) {
      engine::Node* node = scene->CreateRoot("Node" + std::to_string(i));
      node->AddComponent<Drifter>();
      nodes.push_back(node);
    }
  }
};

engine::Routine Forever() {
  for (;;) co_await engine::NextFrame{};
}

void BM_FrameThousandNodes(benchmark::State& state) {
  BenchWorld world;
  world.engine.Frame(kFrameTime);  // Start runs here, not in the timed frames
  for (auto _ : state) world.engine.Frame(kFrameTime);
  state.SetItemsProcessed(state.iterations() * kNodes);
}
BENCHMARK(BM_FrameThousandNodes)->Unit(benchmark::kMicrosecond);

// The same frame with a routine resumed and a tween advanced on every node.
void BM_FrameThousandNodesWithRoutinesAndTweens(benchmark::State& state) {
  BenchWorld world;
  auto& tweens = world.engine.Service<engine::TweenManager>();
  for (engine::Node* node : world.nodes) {
    node->AddComponent<engine::RoutineRunner>()->StartRoutine(Forever());
    tweens.Scale(*node, 2.0f, 1.0e6f);
  }
  world.engine.Frame(kFrameTime);
  for (auto _ : state) world.engine.Frame(kFrameTime);
  state.SetItemsProcessed(state.iterations() * kNodes);
}
BENCHMARK(BM_FrameThousandNodesWithRoutinesAndTweens)->Unit(benchmark::kMicrosecond);

// A frame of gym 2 in play with every area and the elevator bought (so every floor, wall and the cabin
// is shown and the elevator checks its doors), while a payment keeps notes flying toward its label.
void BM_FrameGym2AllBoughtWithNotesFlying(benchmark::State& state) {
  bench::BenchGame world([] {
    engine::PlayerPrefs::SetString("model", R"({"Cash":100000,"Hotel":2})");
    engine::PlayerPrefs::SetInt("HotelLvl2", 4);
    for (const char* place : {"Hotel2Area2", "Hotel2Area3", "Hotel2Elevator3"})
      engine::PlayerPrefs::SetInt(std::string("IsPurchased") + place, 1);
  });
  world.RunSeconds(2.0f);
  auto* start = world.engine().sceneManager().GetSceneByBuildIndex(0).Find("GameStart");
  Game::GameManager* gameManager =
      start != nullptr ? start->GetComponent<Game::GameStartBehaviour>()->Context()->Get<Game::GameManager>()
                       : nullptr;
  if (gameManager == nullptr || gameManager->Elevator == nullptr || world.engine().caughtExceptions() > 0) {
    state.SkipWithError("gym 2 is not in play with its elevator");
    return;
  }
  const glm::vec3 label = gameManager->Elevator->View().node().position() + glm::vec3(0.0f, 3.6f, -1.0f);
  for (auto _ : state) {
    gameManager->FireFlyToRemoveCash(label);
    world.engine().Frame(kFrameTime);
  }
}
BENCHMARK(BM_FrameGym2AllBoughtWithNotesFlying)->Unit(benchmark::kMicrosecond);

}  // namespace
