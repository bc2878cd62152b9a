#pragma once

#include <recastnavigation/DetourNavMesh.h>

#include <span>
#include <vector>

#include "engine/nav/FlatPolygonHeight.h"
#include "engine/nav/StepInsidePolygon.h"

class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

// The corridor an agent walks: the polygons from the one it stands on to its target's, its position and
// the target, kept as Detour's dtPathCorridor keeps them and moved through the same Detour calls in the
// same order with the same arguments (moveAlongSurface, dtMergeCorridorStartMoved, getPolyHeight,
// findStraightPath), so every position and corner comes out to the bit as the corridor's would. Three of
// those calls are left out where their answer is known beforehand: the search of a step whose target
// lies on the corridor's first polygon (StepInsidePolygon), a merge of a step that stayed on that polygon
// (when it is not met again further along: Detour would then cut the loop), and the height on a flat
// floor the agent already stands at (FlatPolygonHeight).
class WalkCorridor {
 public:
  explicit WalkCorridor(int maxPath);

  void Reset(dtPolyRef ref, const float* position);
  void SetCorridor(const float* target, const dtPolyRef* path, int count);
  // Slides the position toward target along the mesh, as dtPathCorridor::movePosition. True when the
  // position or the polygons may have changed.
  bool MovePosition(const float* target, const dtNavMeshQuery& query, const dtQueryFilter& filter);
  // The corners of the straight path ahead that dtPathCorridor::findCorners gives: those from `first`
  // on of the arrays filled, `count` of them. The ones it drops from the front (within 0.01 of the
  // position on the floor's plane) are stepped over rather than moved out.
  struct CornerRun {
    int first = 0;
    int count = 0;
  };
  CornerRun FindCorners(float* points, unsigned char* flags, dtPolyRef* polys, int maxCorners,
                        const dtNavMeshQuery& query) const;
  // For a mesh that changed under the corridor.
  void MeshChanged() {
    _flatHeight.Forget();
    _stepInside.Forget();
  }

  const float* position() const { return _position; }
  dtPolyRef firstPoly() const { return _count ? _path[0] : 0; }
  std::span<const dtPolyRef> path() const { return {_path.data(), static_cast<size_t>(_count)}; }

 private:
  void PathChanged();

  std::vector<dtPolyRef> _path;  // all the room a path may take; the first _count are the corridor
  int _count = 0;
  float _position[3] = {0.0f, 0.0f, 0.0f};
  float _target[3] = {0.0f, 0.0f, 0.0f};
  // The first polygon appears nowhere else in the path.
  bool _firstPolyOnce = true;
  FlatPolygonHeight _flatHeight;
  StepInsidePolygon _stepInside;
};

}  // namespace engine
