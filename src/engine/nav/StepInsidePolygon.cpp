/*
 * Answers whether a step's target lies in the polygon it starts from, testing against a copy of
 * that polygon's vertices that is refreshed when the reference changes.
 */
#include "engine/nav/StepInsidePolygon.h"

#include <recastnavigation/DetourCommon.h>

namespace engine {

bool StepInsidePolygon::EndsInside(const dtNavMesh& mesh, dtPolyRef ref, const float* start,
                                   const float* target) {
  // moveAlongSurface's own checks of its input, before it searches.
  if (!mesh.isValidPolyRef(ref) || !dtVisfinite(start) || !dtVisfinite(target)) return false;
  // A valid reference is never 0, so the first question after Forget copies afresh.
  if (ref != _ref) Learn(mesh, ref);
  return dtPointInPolygon(target, _verts, _vertCount);
}

void StepInsidePolygon::Learn(const dtNavMesh& mesh, dtPolyRef ref) {
  const dtMeshTile* tile = nullptr;
  const dtPoly* poly = nullptr;
  // This lookup checks nothing, so ref must have passed isValidPolyRef.
  mesh.getTileAndPolyByRefUnsafe(ref, &tile, &poly);
  _ref = ref;
  _vertCount = poly->vertCount;
  for (int i = 0; i < _vertCount; ++i) dtVcopy(&_verts[3 * i], &tile->verts[3 * poly->verts[i]]);
}

}  // namespace engine
