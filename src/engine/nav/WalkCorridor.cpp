#include "engine/nav/WalkCorridor.h"

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/DetourPathCorridor.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// The most polygons one step may cross, as dtPathCorridor::movePosition allows.
constexpr int kMaxVisited = 16;
// Corners this close to the position are behind the agent (dtPathCorridor::findCorners).
constexpr float kMinCornerDistance = 0.01f;

}  // namespace

WalkCorridor::WalkCorridor(int maxPath) : _path(maxPath) {}

void WalkCorridor::Reset(dtPolyRef ref, const float* position) {
  dtVcopy(_position, position);
  dtVcopy(_target, position);
  _path[0] = ref;
  _count = 1;
  _firstPolyOnce = true;
}

void WalkCorridor::SetCorridor(const float* target, const dtPolyRef* path, int count) {
  dtVcopy(_target, target);
  std::copy(path, path + count, _path.begin());
  _count = count;
  PathChanged();
}

void WalkCorridor::PathChanged() {
  _firstPolyOnce = std::find(_path.begin() + 1, _path.begin() + _count, _path[0]) == _path.begin() + _count;
}

bool WalkCorridor::MovePosition(const float* target, const dtNavMeshQuery& query,
                                const dtQueryFilter& filter) {
  float result[3];
  dtPolyRef visited[kMaxVisited];
  int visitedCount = 0;
  if (_stepInside.EndsInside(*query.getAttachedNavMesh(), _path[0], _position, target)) {
    dtVcopy(result, target);
    visited[0] = _path[0];
    visitedCount = 1;
  } else if (dtStatusFailed(query.moveAlongSurface(_path[0], _position, target, &filter, result, visited,
                                                   &visitedCount, kMaxVisited))) {
    return false;
  }
  // dtMergeCorridorStartMoved of a lone visited polygon that is the first one, found nowhere further
  // along, writes that polygon back over itself and moves nothing.
  const bool merged = visitedCount != 1 || visited[0] != _path[0] || !_firstPolyOnce;
  if (merged) {
    _count = dtMergeCorridorStartMoved(_path.data(), _count, static_cast<int>(_path.size()), visited,
                                       visitedCount);
    PathChanged();
  }
  float height = _position[1];
  if (!_flatHeight.KeepsHeight(*query.getAttachedNavMesh(), _path[0], height))
    query.getPolyHeight(_path[0], result, &height);
  result[1] = height;
  const bool moved = std::memcmp(result, _position, sizeof result) != 0;
  dtVcopy(_position, result);
  return moved || merged;
}

WalkCorridor::CornerRun WalkCorridor::FindCorners(float* points, unsigned char* flags, dtPolyRef* polys,
                                                  int maxCorners, const dtNavMeshQuery& query) const {
  int found = 0;
  query.findStraightPath(_position, _target, _path.data(), _count, points, flags, polys, &found, maxCorners);
  CornerRun run{0, found};
  // Skip the corners the agent already stands on.
  while (run.count) {
    if ((flags[run.first] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) ||
        dtVdist2DSqr(&points[3 * run.first], _position) > dtSqr(kMinCornerDistance))
      break;
    ++run.first;
    --run.count;
  }
  // Nothing past an off-mesh link counts until it is crossed.
  for (int i = 0; i < run.count; ++i) {
    if (flags[run.first + i] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) {
      run.count = i + 1;
      break;
    }
  }
  return run;
}

}  // namespace engine
