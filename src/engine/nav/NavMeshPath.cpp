/*
 * Answers a single path request without an agent: it syncs the world, snaps both ends to their
 * nearest polygons, finds the chain of polygons between them and pulls it straight into corner
 * points. A search that fails or finds nothing gives an empty list.
 */
#include "engine/nav/NavMeshPath.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/nav/NavMeshWorld.h"

namespace engine {

namespace {
// A longer chain is cut here; its last polygon is then not endRef, so the end is moved onto it
// just as for a blocked target.
constexpr int kMaxPolys = 256;
constexpr int kMaxCorners = 64;
// How far around each end the mesh is searched (as an agent looks around a destination).
constexpr float kStartReach = 2.0f;
constexpr float kTargetReach = 50.0f;
}  // namespace

std::vector<glm::vec3> NavMeshPath::Corners(const glm::vec3& from, const glm::vec3& to) {
  NavMeshWorld& world = NavMeshWorld::Instance();
  world.Sync();
  dtNavMeshQuery* query = world.query();
  if (query == nullptr) return {};
  const dtQueryFilter* filter = &world.filter();
  const float startReach[3] = {kStartReach, kStartReach, kStartReach};
  const float targetReach[3] = {kTargetReach, kTargetReach, kTargetReach};
  dtPolyRef startRef = 0;
  dtPolyRef endRef = 0;
  glm::vec3 start;
  glm::vec3 end;
  if (dtStatusFailed(query->findNearestPoly(&from.x, startReach, filter, &startRef, &start.x)) || !startRef)
    return {};
  if (dtStatusFailed(query->findNearestPoly(&to.x, targetReach, filter, &endRef, &end.x)) || !endRef)
    return {};
  dtPolyRef path[kMaxPolys];
  int count = 0;
  if (dtStatusFailed(query->findPath(startRef, endRef, &start.x, &end.x, filter, path, &count, kMaxPolys)) ||
      count == 0)
    return {};
  // Behind a closed wall: as near as the mesh goes.
  if (path[count - 1] != endRef) query->closestPointOnPoly(path[count - 1], &end.x, &end.x, nullptr);
  float corners[kMaxCorners * 3];
  int cornerCount = 0;
  if (dtStatusFailed(query->findStraightPath(&start.x, &end.x, path, count, corners, nullptr, nullptr,
                                             &cornerCount, kMaxCorners)))
    return {};
  // Detour lists the snapped start as the first corner, so a straight walk gives two points, start
  // and end.
  std::vector<glm::vec3> result;
  for (int i = 0; i < cornerCount; ++i)
    result.emplace_back(corners[3 * i], corners[3 * i + 1], corners[3 * i + 2]);
  return result;
}

}  // namespace engine
