#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"

namespace {

// Stands in for the game's views: each item of a room points at its room's first item and its own mesh.
class BenchLink : public engine::Component {
 public:
  engine::Node* _anchor = nullptr;
  engine::MeshRenderer* _mesh = nullptr;
  int32_t _number = 0;
};

// A gym of 1000 nodes: a root, 9 rooms, 110 items per room, each item drawn and linked.
std::string GymScene() {
  nlohmann::json rooms = nlohmann::json::array();
  for (int room = 0; room < 9; ++room) {
    nlohmann::json items = nlohmann::json::array();
    for (int item = 0; item < 110; ++item) {
      items.push_back(
          {{"name", "Item" + std::to_string(item)},
           {"position", {item % 10, 0, item / 10}},
           {"rotation", {0, item * 15 % 360, 0}},
           {"components",
            {{{"type", "MeshRenderer"}, {"shape", "Box"}, {"color", "#8899aa"}, {"size", {0.9, 1, 0.9}}},
             {{"type", "BenchLink"},
              {"_anchor", "../Item0"},
              {"_mesh", ".#MeshRenderer"},
              {"_number", item}}}}});
    }
    rooms.push_back(
        {{"name", "Room" + std::to_string(room)}, {"position", {room * 12, 0, 0}}, {"children", items}});
  }
  return nlohmann::json{{"nodes", {{{"name", "Gym"}, {"children", rooms}}}}}.dump();
}

class SceneFiles {
 public:
  SceneFiles()
      : _previousRoot(engine::Resources::ContentRoot()),
        _dir(std::filesystem::temp_directory_path() / ("gymkeeper-scene-bench-" + std::to_string(getpid()))) {
    engine::RegisterEngineComponents();
    engine::ComponentRegistry::Instance()
        .Register<BenchLink>("BenchLink")
        .Field("_anchor", &BenchLink::_anchor)
        .Field("_mesh", &BenchLink::_mesh)
        .Field("_number", &BenchLink::_number);
    std::filesystem::create_directories(_dir / "scenes");
    std::ofstream(_dir / "scenes" / "gym.json") << GymScene();
    engine::Resources::SetContentRoot(_dir);
  }
  ~SceneFiles() {
    engine::Resources::SetContentRoot(_previousRoot);
    std::filesystem::remove_all(_dir);
  }

 private:
  std::filesystem::path _previousRoot;
  std::filesystem::path _dir;
};

// Read, parse, build and resolve: what a scene load costs the frame it happens in.
void BM_LoadScene1000Nodes(benchmark::State& state) {
  SceneFiles files;
  size_t nodes = 0;
  for (auto _ : state) {
    auto roots = engine::SceneLoader::LoadSceneFile("scenes/gym.json");
    nodes = 0;
    roots[0]->VisitDepthFirst(true, [&](const engine::Node&) { return ++nodes > 0; });
    benchmark::DoNotOptimize(roots);
  }
  state.counters["nodes"] = static_cast<double>(nodes);
}
BENCHMARK(BM_LoadScene1000Nodes)->Unit(benchmark::kMillisecond);

// The JSON parse alone, to see how much of the load is the loader's own work.
void BM_ParseScene1000Nodes(benchmark::State& state) {
  SceneFiles files;
  for (auto _ : state) {
    auto document = engine::Resources::ReadJsonFile(engine::Resources::ContentRoot() / "scenes" / "gym.json");
    benchmark::DoNotOptimize(document);
  }
}
BENCHMARK(BM_ParseScene1000Nodes)->Unit(benchmark::kMillisecond);

}  // namespace
