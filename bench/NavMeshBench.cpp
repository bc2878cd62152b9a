#include <benchmark/benchmark.h>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavMeshWorld.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "game/GameComponents.h"

namespace {

// Gym 2 with every area bought, as the shipped scene file marks it: the floors that walk and the
// obstacles that block, each where the file has it switched on (its area's first look). The nodes stay
// out of any scene, so the gym's game components never wake; the marked boxes are handed to the world
// as they would be on waking.
class Gym2Mesh {
 public:
  Gym2Mesh() : _previousRoot(engine::Resources::ContentRoot()) {
    engine::Resources::SetContentRoot(GYMKEEPER_SOURCE_CONTENT_DIR);
    engine::RegisterEngineComponents();
    Game::RegisterGameComponents();
    _roots = engine::SceneLoader::LoadSceneFile("scenes/gym2.json");
    for (const auto& root : _roots) {
      for (auto* surface : root->GetComponentsInChildren<engine::NavMeshSurface>(true))
        if (SwitchedOn(surface->node())) world().AddSurface(*surface);
      for (auto* obstacle : root->GetComponentsInChildren<engine::NavMeshObstacle>(true))
        if (SwitchedOn(obstacle->node())) world().AddObstacle(*obstacle);
    }
    world().Sync();
    if (!world().navMesh()) throw std::runtime_error("gym 2 marks no walkable floor");
  }
  ~Gym2Mesh() { engine::Resources::SetContentRoot(_previousRoot); }

  engine::NavMeshWorld& world() { return _engine.Service<engine::NavMeshWorld>(); }
  // The obstacles switched on under a node of the file ("Level/Area1/HidingWalls/ToArea2").
  std::vector<engine::NavMeshObstacle*> ObstaclesUnder(const std::string& path) const {
    std::vector<engine::NavMeshObstacle*> found;
    for (const auto& root : _roots) {
      if (path.rfind(root->name() + "/", 0) != 0) continue;
      if (engine::Node* node = root->Find(path.substr(root->name().size() + 1)))
        for (auto* obstacle : node->GetComponentsInChildren<engine::NavMeshObstacle>(true))
          if (SwitchedOn(obstacle->node())) found.push_back(obstacle);
    }
    if (found.empty()) throw std::runtime_error("gym 2 has no obstacle under " + path);
    return found;
  }

 private:
  static bool SwitchedOn(const engine::Node& node) {
    for (const engine::Node* n = &node; n; n = n->parent())
      if (!n->activeSelf()) return false;
    return true;
  }

  std::filesystem::path _previousRoot;
  engine::Engine _engine;
  std::vector<std::unique_ptr<engine::Node>> _roots;
};

void BM_NavMeshBakeGym2(benchmark::State& state) {
  Gym2Mesh gym;
  for (auto _ : state) {
    gym.world().Bake();
    benchmark::DoNotOptimize(gym.world().navMesh());
  }
  state.counters["tiles"] = static_cast<double>(gym.world().lastRebuiltTiles().size());
}
BENCHMARK(BM_NavMeshBakeGym2)->Unit(benchmark::kMillisecond);

// Area 1's wall to area 2 (the width of the gym) opens: the tiles under it are rebuilt. Closing it again
// is not timed.
void BM_NavMeshRebuildAfterWallOpens(benchmark::State& state) {
  Gym2Mesh gym;
  const auto wall = gym.ObstaclesUnder("Level/Area1/HidingWalls/ToArea2");
  size_t tiles = 0;
  for (auto _ : state) {
    for (auto* obstacle : wall) gym.world().RemoveObstacle(*obstacle);
    gym.world().Sync();
    tiles = gym.world().lastRebuiltTiles().size();
    state.PauseTiming();
    for (auto* obstacle : wall) gym.world().AddObstacle(*obstacle);
    gym.world().Sync();
    state.ResumeTiming();
  }
  state.counters["tiles"] = static_cast<double>(tiles);
}
BENCHMARK(BM_NavMeshRebuildAfterWallOpens)->Unit(benchmark::kMillisecond);

// With the walls between the areas gone, from the entrance (the customers' spawn point) to the far
// corner of area 3: both ends found on the mesh, the polygon path, and its corners.
void BM_NavMeshPathAcrossGym2(benchmark::State& state) {
  Gym2Mesh gym;
  for (const char* walls : {"Level/Area1/HidingWalls", "Level/Area2/HidingWalls", "Level/Area3/HidingWalls"})
    for (auto* obstacle : gym.ObstaclesUnder(walls)) gym.world().RemoveObstacle(*obstacle);
  gym.world().Sync();
  dtNavMeshQuery& query = *gym.world().query();
  const dtQueryFilter& filter = gym.world().filter();
  const float from[3] = {0.0f, 0.0f, -11.0f}, to[3] = {7.5f, 0.0f, 10.0f}, reach[3] = {2.0f, 2.0f, 2.0f};
  constexpr int kMaxPolys = 256;
  dtPolyRef path[kMaxPolys];
  float corners[3 * kMaxPolys];
  int polys = 0, cornerCount = 0;
  dtPolyRef end = 0;
  for (auto _ : state) {
    dtPolyRef start = 0;
    float startPoint[3], endPoint[3];
    query.findNearestPoly(from, reach, &filter, &start, startPoint);
    query.findNearestPoly(to, reach, &filter, &end, endPoint);
    query.findPath(start, end, startPoint, endPoint, &filter, path, &polys, kMaxPolys);
    query.findStraightPath(startPoint, endPoint, path, polys, corners, nullptr, nullptr, &cornerCount,
                           kMaxPolys);
    benchmark::DoNotOptimize(corners);
  }
  if (polys == 0 || path[polys - 1] != end) state.SkipWithError("no complete path across gym 2");
  state.counters["polys"] = polys;
  state.counters["corners"] = cornerCount;
}
BENCHMARK(BM_NavMeshPathAcrossGym2)->Unit(benchmark::kMicrosecond);

}  // namespace
