#pragma once

#include <recastnavigation/DetourNavMesh.h>

#include <bit>
#include <cstdint>

namespace engine {

// Tells, without asking Detour, when its getPolyHeight(ref, pos, &h) leaves h as it was. Detour's height
// of a point on a polygon is interpolated over the polygon's detail triangles (or, on a triangle edge,
// along that edge) as a + (b - a) * t terms, which are exactly a when every vertex of the polygon and of
// its detail mesh stands at the same height a; a point off the polygon fails and leaves h untouched. So on
// such a flat polygon, with h already at its height, the answer is h whether the point is on it or not.
// (Height -0 is left to Detour: -0 + 0 is +0.) The gym's floors are flat, so this saves nearly every
// height look-up of a walking step. The last polygon asked about is remembered.
class FlatPolygonHeight {
 public:
  bool KeepsHeight(const dtNavMesh& mesh, dtPolyRef ref, float height) {
    if (ref != _ref || !_ref) Learn(mesh, ref);
    return _flat && std::bit_cast<uint32_t>(height) == std::bit_cast<uint32_t>(_height);
  }
  // For a mesh that changed: a polygon reference may now stand for another polygon.
  void Forget() { _ref = 0; }

 private:
  void Learn(const dtNavMesh& mesh, dtPolyRef ref);

  dtPolyRef _ref = 0;
  bool _flat = false;
  float _height = 0.0f;
};

}  // namespace engine
