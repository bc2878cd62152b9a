#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/EngineService.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

class NavMeshSurface;
class NavMeshObstacle;

// The navmesh of the loaded scenes: a tiled Recast mesh baked from every active NavMeshSurface, with every
// active NavMeshObstacle cut out (widened by the agent radius). A change of surfaces bakes the whole mesh
// again; an obstacle that comes or goes rebuilds only the tiles under it. Changes are applied at the start
// of the next frame, or at once when an agent asks the mesh something (Sync), so a query never sees a stale
// mesh. Baking depends only on the boxes and the settings, so it is deterministic.
class NavMeshWorld : public EngineService {
 public:
  struct Settings {
    float cellSize = 0.15f;
    // A power of two: the heightfield starts just above a multiple of it, so a floor at a multiple of it
    // (0 above all) rounds up to that height and agents stand on it rather than a cell above it.
    float cellHeight = 0.0625f;
    float agentRadius = 0.3f;
    float agentHeight = 1.8f;
    float agentClimb = 0.3f;
    float maxSlopeDegrees = 45.0f;
    // Tile edge in cells (3 m): small enough that a wall across the gym rebuilds in a couple of
    // milliseconds, large enough that a whole gym bakes in a few more.
    int tileCells = 20;
  };
  using Tile = std::pair<int, int>;  // (x, z) tile coordinates

  NavMeshWorld();
  ~NavMeshWorld() override;
  NavMeshWorld(const NavMeshWorld&) = delete;
  NavMeshWorld& operator=(const NavMeshWorld&) = delete;

  // The current engine's world.
  static NavMeshWorld& Instance();

  Settings& settings() { return _settings; }

  void AddSurface(NavMeshSurface& surface);
  void RemoveSurface(NavMeshSurface& surface);
  void AddObstacle(NavMeshObstacle& obstacle);
  void RemoveObstacle(NavMeshObstacle& obstacle);

  // Applies what changed since the last bake. Inline: every agent asks every frame, and mostly nothing
  // changed.
  void Sync() {
    if (_fullBakePending || !_dirtyTiles.empty()) ApplyChanges();
  }
  // Bakes every tile now.
  void Bake();

  // After Sync. Null until a surface has been baked.
  const dtNavMesh* navMesh() const { return _navMesh.get(); }
  dtNavMeshQuery* query() { return _navMesh ? _query.get() : nullptr; }
  const dtQueryFilter& filter() const { return *_filter; }
  // Changes whenever the mesh changes, so holders of polygon references know to look again.
  uint64_t version() const { return _version; }
  // The tiles the last Sync rebuilt (every tile after a full bake), in (x, z) order.
  const std::vector<Tile>& lastRebuiltTiles() const { return _lastRebuilt; }
  int tileCountX() const { return _tilesX; }
  int tileCountZ() const { return _tilesZ; }

  void OnPhase(FramePhase phase) override;

 private:
  void ApplyChanges();
  struct Box {
    std::array<glm::vec3, 8> corners;
    glm::vec3 min;
    glm::vec3 max;
  };
  struct NavMeshDeleter {
    void operator()(dtNavMesh* mesh) const;
  };
  struct QueryDeleter {
    void operator()(dtNavMeshQuery* query) const;
  };

  static bool BoxOf(const class NavMeshVolume& volume, Box& box);
  void MarkTilesUnder(const NavMeshObstacle& obstacle);
  void RebuildTile(int tx, int tz, const std::vector<Box>& surfaces, const std::vector<Box>& obstacles);
  std::vector<Box> Boxes(const std::vector<NavMeshVolume*>& volumes) const;
  float tileWorldSize() const;
  int borderCells() const;

  Settings _settings;
  std::vector<NavMeshVolume*> _surfaces;
  std::vector<NavMeshVolume*> _obstacles;
  bool _fullBakePending = false;
  std::set<Tile> _dirtyTiles;
  std::unique_ptr<dtNavMesh, NavMeshDeleter> _navMesh;
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> _query;
  std::unique_ptr<dtQueryFilter> _filter;
  glm::vec3 _boundsMin{0.0f};
  glm::vec3 _boundsMax{0.0f};
  int _tilesX = 0;
  int _tilesZ = 0;
  uint64_t _version = 0;
  std::vector<Tile> _lastRebuilt;
};

}  // namespace engine
