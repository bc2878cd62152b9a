/*
 * Bakes the navmesh from the boxes of the listed surfaces and obstacles and keeps it up to date. A
 * surface change sets _fullBakePending, while an obstacle change collects the tiles under its box
 * in _dirtyTiles. ApplyChanges then runs either Bake, which lays out the tile grid anew and fills
 * it, or RebuildTile for the collected tiles on the existing grid. Both paths raise _version,
 * which agents compare with their own to learn that their polygons may be gone.
 */
#include "engine/nav/NavMeshWorld.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"

namespace engine {
namespace {

// The query filter accepts polygons carrying this flag; one without it would be invisible to every
// search.
constexpr unsigned short kWalkFlag = 1;
constexpr int kMaxQueryNodes = 4096;

// The twelve triangles of a box, on the corner numbering of NavMeshVolume::WorldCorners (bit 0 = +x,
// bit 1 = +y, bit 2 = +z), wound so that the top faces up.
constexpr int kBoxTriangles[36] = {2, 6, 7, 2, 7, 3,   // top
                                   0, 1, 5, 0, 5, 4,   // bottom
                                   0, 2, 3, 0, 3, 1,   // -z
                                   4, 5, 7, 4, 7, 6,   // +z
                                   0, 4, 6, 0, 6, 2,   // -x
                                   1, 3, 7, 1, 7, 5};  // +x

// Owns one Recast object for the length of a scope, so the early returns and the throws of Check
// in RebuildTile free it too. A failed allocation becomes bad_alloc, and copying is barred because
// two owners would free twice.
template <class T, void (*Free)(T*)>
struct RecastPtr {
  T* p;
  explicit RecastPtr(T* object) : p(object) {
    if (!p) throw std::bad_alloc();
  }
  ~RecastPtr() { Free(p); }
  RecastPtr(const RecastPtr&) = delete;
  RecastPtr& operator=(const RecastPtr&) = delete;
  T& operator*() const { return *p; }
};
using Heightfield = RecastPtr<rcHeightfield, rcFreeHeightField>;
using CompactHeightfield = RecastPtr<rcCompactHeightfield, rcFreeCompactHeightfield>;
using ContourSet = RecastPtr<rcContourSet, rcFreeContourSet>;
using PolyMesh = RecastPtr<rcPolyMesh, rcFreePolyMesh>;
using PolyMeshDetail = RecastPtr<rcPolyMeshDetail, rcFreePolyMeshDetail>;

void Check(bool ok, const char* step) {
  if (!ok) throw std::runtime_error(std::string("navmesh bake failed at ") + step);
}

// Positive when o, a, b turn left, zero when they lie on a line: (0,0), (1,0), (1,1) gives 1.
float Cross(const glm::vec2& o, const glm::vec2& a, const glm::vec2& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The outline of a box seen from above: the convex hull of its corners in the XZ plane (monotone chain),
// so a box turned about any axis still blocks exactly its shadow.
std::vector<glm::vec2> Footprint(const std::array<glm::vec3, 8>& corners) {
  std::vector<glm::vec2> points;
  for (const glm::vec3& c : corners) points.emplace_back(c.x, c.z);
  std::sort(points.begin(), points.end(),
            [](const glm::vec2& a, const glm::vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  // Popping on <= 0 also drops repeated and collinear points: an upright box, whose corners
  // coincide in pairs from above, ends with four.
  std::vector<glm::vec2> hull(2 * points.size());
  size_t k = 0;
  for (const glm::vec2& p : points) {
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
    hull[k++] = p;
  }
  // Walks back for the other side of the hull; `lower` keeps this pass from popping points of the
  // first one.
  for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  // The second pass ends on the starting point again, so the last entry is dropped.
  hull.resize(k > 1 ? k - 1 : k);
  return hull;
}

// Compares x and z alone, since a tile spans the whole height of the mesh; boxes that merely touch
// count as overlapping.
bool Overlaps(const glm::vec3& min, const glm::vec3& max, const float* bmin, const float* bmax) {
  return min.x <= bmax[0] && max.x >= bmin[0] && min.z <= bmax[2] && max.z >= bmin[2];
}

}  // namespace

void NavMeshWorld::NavMeshDeleter::operator()(dtNavMesh* mesh) const {
  dtFreeNavMesh(mesh);
}
void NavMeshWorld::QueryDeleter::operator()(dtNavMeshQuery* query) const {
  dtFreeNavMeshQuery(query);
}

// The query is allocated once here, but can search only after a bake has bound it to a mesh.
NavMeshWorld::NavMeshWorld() : _query(dtAllocNavMeshQuery()), _filter(std::make_unique<dtQueryFilter>()) {
  _filter->setIncludeFlags(kWalkFlag);
  _filter->setExcludeFlags(0);
}

NavMeshWorld::~NavMeshWorld() = default;

NavMeshWorld& NavMeshWorld::Instance() {
  return Engine::Current().Service<NavMeshWorld>();
}

void NavMeshWorld::AddSurface(NavMeshSurface& surface) {
  _surfaces.push_back(&surface);
  // Surfaces set the bounds and with them the tile grid, so rebuilding single tiles would not do.
  _fullBakePending = true;
}

void NavMeshWorld::RemoveSurface(NavMeshSurface& surface) {
  auto it = std::find(_surfaces.begin(), _surfaces.end(), &surface);
  if (it == _surfaces.end()) return;
  _surfaces.erase(it);
  _fullBakePending = true;
}

void NavMeshWorld::AddObstacle(NavMeshObstacle& obstacle) {
  _obstacles.push_back(&obstacle);
  MarkTilesUnder(obstacle);
}

void NavMeshWorld::RemoveObstacle(NavMeshObstacle& obstacle) {
  auto it = std::find(_obstacles.begin(), _obstacles.end(), &obstacle);
  if (it == _obstacles.end()) return;
  _obstacles.erase(it);
  // The tiles come from the box as it stands now; the later rebuild reads the list, which no
  // longer holds this obstacle.
  MarkTilesUnder(obstacle);
}

void NavMeshWorld::OnPhase(FramePhase phase) {
  // Agents and NavMeshPath also call Sync before they search, so they need not wait for this
  // phase.
  if (phase == FramePhase::Input) Sync();
}

float NavMeshWorld::tileWorldSize() const {
  return static_cast<float>(_settings.tileCells) * _settings.cellSize;
}

int NavMeshWorld::borderCells() const {
  // Each tile is baked with this margin so that erosion at its edge sees the floor and obstacles
  // beyond it, and neighbouring tiles meet. A radius of 0.3 on cells of 0.2 gives 2 + 3 = 5 cells.
  return static_cast<int>(std::ceil(_settings.agentRadius / _settings.cellSize)) + 3;
}

bool NavMeshWorld::BoxOf(const NavMeshVolume& volume, Box& box) {
  if (!volume.WorldCorners(box.corners)) return false;
  box.min = box.max = box.corners[0];
  for (const glm::vec3& c : box.corners) {
    box.min = glm::min(box.min, c);
    box.max = glm::max(box.max, c);
  }
  return true;
}

std::vector<NavMeshWorld::Box> NavMeshWorld::Boxes(const std::vector<NavMeshVolume*>& volumes) const {
  std::vector<Box> boxes;
  boxes.reserve(volumes.size());
  Box box;
  for (const NavMeshVolume* volume : volumes)
    if (BoxOf(*volume, box)) boxes.push_back(box);
  return boxes;
}

// An obstacle changes the tiles its box reaches, widened by the tile border (the agent radius eats into
// the floor around it).
void NavMeshWorld::MarkTilesUnder(const NavMeshObstacle& obstacle) {
  // A pending full bake covers all tiles anyway, and without a mesh there is no grid to mark.
  if (_fullBakePending || !_navMesh) return;
  Box box;
  if (!BoxOf(obstacle, box)) return;
  const float tile = tileWorldSize();
  const float border = static_cast<float>(borderCells()) * _settings.cellSize;
  // With tiles of 10 and a border of 1, a box from 9.5 to 12 past the origin reaches from 8.5 to
  // 13, which is tiles 0 and 1. A box wholly outside the grid leaves the first index above the
  // last, and nothing is marked.
  const int x0 = std::max(0, static_cast<int>(std::floor((box.min.x - border - _boundsMin.x) / tile)));
  const int z0 = std::max(0, static_cast<int>(std::floor((box.min.z - border - _boundsMin.z) / tile)));
  const int x1 =
      std::min(_tilesX - 1, static_cast<int>(std::floor((box.max.x + border - _boundsMin.x) / tile)));
  const int z1 =
      std::min(_tilesZ - 1, static_cast<int>(std::floor((box.max.z + border - _boundsMin.z) / tile)));
  for (int x = x0; x <= x1; ++x)
    for (int z = z0; z <= z1; ++z) _dirtyTiles.emplace(x, z);
}

void NavMeshWorld::ApplyChanges() {
  if (_fullBakePending) {
    Bake();
    return;
  }
  // The boxes are read once and shared by all tiles of this pass.
  const std::vector<Box> surfaces = Boxes(_surfaces);
  const std::vector<Box> obstacles = Boxes(_obstacles);
  _lastRebuilt.assign(_dirtyTiles.begin(), _dirtyTiles.end());
  _dirtyTiles.clear();
  for (const Tile& tile : _lastRebuilt) RebuildTile(tile.first, tile.second, surfaces, obstacles);
  ++_version;
}

void NavMeshWorld::Bake() {
  // Cleared before the work, so a bake that throws does not stay pending.
  _fullBakePending = false;
  _dirtyTiles.clear();
  _lastRebuilt.clear();
  _navMesh.reset();
  _tilesX = _tilesZ = 0;
  // Raised ahead of the early return, so agents also notice when the last floor is gone.
  ++_version;
  const std::vector<Box> surfaces = Boxes(_surfaces);
  if (surfaces.empty()) return;
  const std::vector<Box> obstacles = Boxes(_obstacles);

  _boundsMin = surfaces[0].min;
  _boundsMax = surfaces[0].max;
  for (const Box& box : surfaces) {
    _boundsMin = glm::min(_boundsMin, box.min);
    _boundsMax = glm::max(_boundsMax, box.max);
  }
  // Starts at least 1 below the lowest floor, a hair above a multiple of cellHeight. Recast rounds
  // the top of a span up to a whole cell, so a floor lying exactly on a multiple falls just under
  // the cell edge and rounding noise cannot lift it by a cell. With cells of 0.2 and a lowest
  // point of -0.5: -1.5 / 0.2 = -7.5, floored to -8, giving -1.59998.
  _boundsMin.y = (std::floor((_boundsMin.y - 1.0f) / _settings.cellHeight) + 1e-4f) * _settings.cellHeight;
  _boundsMax.y += _settings.agentHeight + 1.0f;
  const float tile = tileWorldSize();
  _tilesX = std::max(1, static_cast<int>(std::ceil((_boundsMax.x - _boundsMin.x) / tile)));
  _tilesZ = std::max(1, static_cast<int>(std::ceil((_boundsMax.z - _boundsMin.z) / tile)));

  // Polygon references share 22 bits between the tile index and the polygon index.
  int tileBits = 0;
  while ((1 << tileBits) < _tilesX * _tilesZ) ++tileBits;
  // 100 by 30 tiles are 3000, which takes 12 bits and leaves 10, or 1024 polygons a tile. At the
  // limit of 14 bits 256 remain.
  if (tileBits > 14) throw std::runtime_error("navmesh bake failed: the floor needs too many tiles");
  dtNavMeshParams params{};
  params.orig[0] = _boundsMin.x;
  params.orig[1] = _boundsMin.y;
  params.orig[2] = _boundsMin.z;
  params.tileWidth = tile;
  params.tileHeight = tile;
  params.maxTiles = 1 << tileBits;
  params.maxPolys = 1 << (22 - tileBits);
  _navMesh.reset(dtAllocNavMesh());
  Check(_navMesh && dtStatusSucceed(_navMesh->init(&params)), "navmesh init");
  // The query keeps a pointer to the mesh it was initialised with, so each new mesh needs this
  // call.
  Check(dtStatusSucceed(_query->init(_navMesh.get(), kMaxQueryNodes)), "query init");

  for (int z = 0; z < _tilesZ; ++z)
    for (int x = 0; x < _tilesX; ++x) {
      RebuildTile(x, z, surfaces, obstacles);
      _lastRebuilt.emplace_back(x, z);
    }
  // The tiles were built row by row along x; sorting orders them by x first, then z.
  std::sort(_lastRebuilt.begin(), _lastRebuilt.end());
}

// One tile through the Recast pipeline: rasterise the floors, cut out the obstacles, widen the cuts by the
// agent radius, and trace the walkable area into Detour polygons. The tile is replaced (or dropped when
// nothing walkable is left in it).
void NavMeshWorld::RebuildTile(int tx, int tz, const std::vector<Box>& surfaces,
                               const std::vector<Box>& obstacles) {
  // Detour refuses to add a tile where one already sits, and the early returns below rely on the
  // old one being gone.
  if (dtTileRef old = _navMesh->getTileRefAt(tx, tz, 0)) _navMesh->removeTile(old, nullptr, nullptr);

  const Settings& s = _settings;
  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.maxSlopeDegrees;
  // Height and radius round up and climb rounds down, so the mesh never promises more room than
  // the agent has: a height of 1.8 on cells of 0.5 becomes 4, a climb of 0.4 on cells of 0.25
  // becomes 1.
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / s.cellHeight));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
  cfg.maxEdgeLen = static_cast<int>(12.0f / s.cellSize);
  cfg.maxSimplificationError = 1.3f;
  // Both areas count cells: isolated patches under 64 are dropped unless they touch the tile's
  // border, and regions under 400 are merged into a neighbour where possible.
  cfg.minRegionArea = 8 * 8;
  cfg.mergeRegionArea = 20 * 20;
  cfg.maxVertsPerPoly = 6;
  cfg.tileSize = s.tileCells;
  cfg.borderSize = borderCells();
  cfg.width = cfg.height = cfg.tileSize + 2 * cfg.borderSize;
  cfg.detailSampleDist = 6.0f * s.cellSize;
  cfg.detailSampleMaxError = s.cellHeight;
  const float tile = tileWorldSize();
  const float border = static_cast<float>(cfg.borderSize) * s.cellSize;
  cfg.bmin[0] = _boundsMin.x + static_cast<float>(tx) * tile - border;
  cfg.bmin[1] = _boundsMin.y;
  cfg.bmin[2] = _boundsMin.z + static_cast<float>(tz) * tile - border;
  cfg.bmax[0] = _boundsMin.x + static_cast<float>(tx + 1) * tile + border;
  cfg.bmax[1] = _boundsMax.y;
  cfg.bmax[2] = _boundsMin.z + static_cast<float>(tz + 1) * tile + border;

  // Recast's own logging and timers are off; the step name given to Check tells where a bake
  // failed.
  rcContext ctx(false);
  Heightfield solid(rcAllocHeightfield());
  Check(rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch),
        "heightfield");
  bool anyFloor = false;
  unsigned char areas[12];
  for (const Box& box : surfaces) {
    if (!Overlaps(box.min, box.max, cfg.bmin, cfg.bmax)) continue;
    anyFloor = true;
    const float* verts = &box.corners[0].x;
    // The marking below sets the walkable triangles and leaves the others untouched, so marks from
    // the previous box must be cleared.
    std::fill(std::begin(areas), std::end(areas), 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts, 8, kBoxTriangles, 12, areas);
    Check(rcRasterizeTriangles(&ctx, verts, 8, kBoxTriangles, areas, 12, *solid, cfg.walkableClimb),
          "rasterise");
  }
  if (!anyFloor) return;
  // This filter can make spans walkable, such as a low step; the next two take walkability away,
  // so they run after it.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  CompactHeightfield compact(rcAllocCompactHeightfield());
  Check(rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *compact), "compact");
  for (const Box& box : obstacles) {
    if (!Overlaps(box.min, box.max, cfg.bmin, cfg.bmax)) continue;
    // Recast wants x, y, z triples but takes the height range from the separate arguments. With an
    // agent height of 1.8, a beam 1.5 above a floor blocks it (1.5 - 1.8 is below the floor),
    // while one at 2.0 leaves it open.
    std::vector<float> outline;
    for (const glm::vec2& p : Footprint(box.corners)) outline.insert(outline.end(), {p.x, box.min.y, p.y});
    // Whatever reaches down to head height over a floor blocks that floor.
    rcMarkConvexPolyArea(&ctx, outline.data(), static_cast<int>(outline.size() / 3),
                         box.min.y - s.agentHeight, box.max.y, RC_NULL_AREA, *compact);
  }
  // Must follow the obstacle marking, so that the radius is kept from obstacles as well as from
  // floor edges. Agents are then planned as points.
  Check(rcErodeWalkableArea(&ctx, cfg.walkableRadius, *compact), "erode");
  // Monotone partitioning works without a distance field, so none is built first.
  Check(rcBuildRegionsMonotone(&ctx, *compact, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea),
        "regions");

  ContourSet contours(rcAllocContourSet());
  Check(rcBuildContours(&ctx, *compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours), "contours");
  if ((*contours).nconts == 0) return;
  PolyMesh polys(rcAllocPolyMesh());
  Check(rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *polys), "polygons");
  PolyMeshDetail detail(rcAllocPolyMeshDetail());
  Check(
      rcBuildPolyMeshDetail(&ctx, *polys, *compact, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail),
      "detail");
  rcPolyMesh& mesh = *polys;
  if (mesh.npolys == 0) return;
  for (int i = 0; i < mesh.npolys; ++i)
    if (mesh.areas[i] == RC_WALKABLE_AREA) mesh.flags[i] = kWalkFlag;

  dtNavMeshCreateParams params{};
  params.verts = mesh.verts;
  params.vertCount = mesh.nverts;
  params.polys = mesh.polys;
  params.polyAreas = mesh.areas;
  params.polyFlags = mesh.flags;
  params.polyCount = mesh.npolys;
  params.nvp = mesh.nvp;
  params.detailMeshes = (*detail).meshes;
  params.detailVerts = (*detail).verts;
  params.detailVertsCount = (*detail).nverts;
  params.detailTris = (*detail).tris;
  params.detailTriCount = (*detail).ntris;
  // World units from here, unlike the cell counts in cfg.
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.agentClimb;
  params.tileX = tx;
  // Detour calls the second grid axis y; here it runs along world z.
  params.tileY = tz;
  params.tileLayer = 0;
  // These bounds no longer include the border, which Recast took off while tracing the contours.
  std::copy(mesh.bmin, mesh.bmin + 3, params.bmin);
  std::copy(mesh.bmax, mesh.bmax + 3, params.bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  // The tree speeds up the search for polygons near a point.
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int dataSize = 0;
  Check(dtCreateNavMeshData(&params, &data, &dataSize), "tile data");
  // With DT_TILE_FREE_DATA the mesh owns the data once the tile is added and frees it with the
  // tile. After a failure it is still ours, so it is freed before Check throws.
  if (dtStatusFailed(_navMesh->addTile(data, dataSize, DT_TILE_FREE_DATA, 0, nullptr))) {
    dtFree(data);
    Check(false, "add tile");
  }
}

}  // namespace engine
