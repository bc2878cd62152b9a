#pragma once

#include <recastnavigation/DetourNavMesh.h>

namespace engine {

// Tells, without Detour's search, when dtNavMeshQuery::moveAlongSurface ends a step on the polygon it
// starts from. That search looks at its start polygon first and stops there when dtPointInPolygon finds
// the target inside it: the result is the target itself, with the start polygon as the only one visited.
// The same test over the same vertices in the same order gives the same answer, so such a step needs no
// search. Input Detour would refuse (a stale reference, a position that is not finite) and every step
// that may leave the polygon are left to Detour. Nearly every step of a walk or a push stays on its
// polygon. The vertices of the last polygon asked about are remembered.
class StepInsidePolygon {
 public:
  bool EndsInside(const dtNavMesh& mesh, dtPolyRef ref, const float* start, const float* target);
  // For a mesh that changed: a polygon reference may now stand for another polygon.
  void Forget() { _ref = 0; }

 private:
  void Learn(const dtNavMesh& mesh, dtPolyRef ref);

  dtPolyRef _ref = 0;
  int _vertCount = 0;
  float _verts[3 * DT_VERTS_PER_POLYGON];
};

}  // namespace engine
