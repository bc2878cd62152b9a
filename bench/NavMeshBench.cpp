#include <benchmark/benchmark.h>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/MeshRenderer.h"
#include "engine/NavMeshObstacle.h"
#include "engine/NavMeshSurface.h"
#include "engine/NavMeshWorld.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/SceneLoader.h"
#include "game/GameComponents.h"

namespace {

// Gym 2's floors and obstacles as the shipped scene file marks them, handed to a navmesh world. The nodes
// are read from the file but stay out of any scene, so the gym's game components never wake; the marked
// boxes are given to the world directly, as they would on waking. A wall like the ones that open when an
// area is bought stands across the east half.
class Gym2Mesh {
 public:
  Gym2Mesh() : _previousRoot(engine::Resources::ContentRoot()) {
    engine::Resources::SetContentRoot(GYMKEEPER_SOURCE_CONTENT_DIR);
    engine::RegisterEngineComponents();
    Game::RegisterGameComponents();
    _roots = engine::SceneLoader::LoadSceneFile("scenes/gym2.json");
    for (const auto& root : _roots) {
      for (auto* surface : root->GetComponentsInChildren<engine::NavMeshSurface>(true))
        world().AddSurface(*surface);
      for (auto* obstacle : root->GetComponentsInChildren<engine::NavMeshObstacle>(true))
        world().AddObstacle(*obstacle);
    }
    _wallNode = std::make_unique<engine::Node>("AreaWall");
    _wallNode->SetPosition({4.5f, 1.5f, -2.0f});
    _wall = _wallNode->AddComponent<engine::NavMeshObstacle>();
    _wall->size = {8.0f, 3.0f, 0.3f};
    world().AddObstacle(*_wall);
    world().Sync();
    if (!world().navMesh()) throw std::runtime_error("gym 2 marks no walkable floor");
  }
  ~Gym2Mesh() { engine::Resources::SetContentRoot(_previousRoot); }

  engine::NavMeshWorld& world() { return _engine.Service<engine::NavMeshWorld>(); }
  engine::NavMeshObstacle& wall() { return *_wall; }

 private:
  std::filesystem::path _previousRoot;
  engine::Engine _engine;
  std::vector<std::unique_ptr<engine::Node>> _roots;
  std::unique_ptr<engine::Node> _wallNode;
  engine::NavMeshObstacle* _wall = nullptr;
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

// The area wall opens: the tiles under it are rebuilt. Closing it again is not timed.
void BM_NavMeshRebuildAfterWallOpens(benchmark::State& state) {
  Gym2Mesh gym;
  size_t tiles = 0;
  for (auto _ : state) {
    gym.world().RemoveObstacle(gym.wall());
    gym.world().Sync();
    tiles = gym.world().lastRebuiltTiles().size();
    state.PauseTiming();
    gym.world().AddObstacle(gym.wall());
    gym.world().Sync();
    state.ResumeTiming();
  }
  state.counters["tiles"] = static_cast<double>(tiles);
}
BENCHMARK(BM_NavMeshRebuildAfterWallOpens)->Unit(benchmark::kMillisecond);

// From the entrance (the customers' spawn point) to the far north-east corner, beside the plant that
// stands in it: both ends found on the mesh, the polygon path, and its corners.
void BM_NavMeshPathAcrossGym2(benchmark::State& state) {
  Gym2Mesh gym;
  gym.world().RemoveObstacle(gym.wall());
  gym.world().Sync();
  dtNavMeshQuery& query = *gym.world().query();
  const dtQueryFilter& filter = gym.world().filter();
  const float from[3] = {0.0f, 0.0f, -11.0f}, to[3] = {8.4f, 0.0f, 10.2f}, reach[3] = {2.0f, 2.0f, 2.0f};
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
