/*
 * Works out whether a polygon's corners and detail vertices all share one height, bit for bit, and
 * stores the answer with its reference so that repeated questions about the same polygon skip the
 * vertex walk.
 */
#include "engine/nav/FlatPolygonHeight.h"

namespace engine {
namespace {

bool SameBits(float a, float b) {
  return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}

// Whether the polygon and its detail mesh all stand at one height, and which.
bool IsFlat(const dtMeshTile& tile, const dtPoly& poly, float& height) {
  if (poly.getType() != DT_POLYTYPE_GROUND || !tile.detailMeshes) return false;
  height = tile.verts[poly.verts[0] * 3 + 1];
  for (int i = 1; i < poly.vertCount; ++i)
    if (!SameBits(tile.verts[poly.verts[i] * 3 + 1], height)) return false;
  // Detail meshes are indexed like polys, so poly must be a reference into tile.polys, not a copy.
  const dtPolyDetail& detail = tile.detailMeshes[&poly - tile.polys];
  for (unsigned int i = 0; i < detail.vertCount; ++i)
    if (!SameBits(tile.detailVerts[(detail.vertBase + i) * 3 + 1], height)) return false;
  return !SameBits(height, -0.0f);
}

}  // namespace

void FlatPolygonHeight::Learn(const dtNavMesh& mesh, dtPolyRef ref) {
  const dtMeshTile* tile = nullptr;
  const dtPoly* poly = nullptr;
  _ref = ref;
  // A failed look-up counts as not flat, before the null pointers are dereferenced.
  _flat = dtStatusSucceed(mesh.getTileAndPolyByRef(ref, &tile, &poly)) && IsFlat(*tile, *poly, _height);
}

}  // namespace engine
