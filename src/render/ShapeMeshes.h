#pragma once

#include <map>
#include <memory>

#include <glm/glm.hpp>

#include "engine/graphics/MeshRenderer.h"
#include "render/GpuMesh.h"
#include "render/RoundDetail.h"

namespace render {

// The GPU meshes MeshRenderer shapes are drawn with: one per primitive, round ones once per level of
// RoundDetail, and capsules one per height-to-width ratio too (round ones made on first use).
class ShapeMeshes {
 public:
  ShapeMeshes();

  // The mesh for the renderer, cut as finely as `detail` (a RoundDetail level) asks if it is round, and
  // the scale that fits its unit shape to the renderer's size.
  const GpuMesh& For(const engine::MeshRenderer& renderer, int detail, glm::vec3& scale);
  // The unit box, a closed mesh.
  const GpuMesh& box() const { return *_box; }
  // The unit quad (XY plane, facing -Z) that billboards and ribbons are drawn with.
  const GpuMesh& quad() const { return *_quad; }

 private:
  std::unique_ptr<GpuMesh> _box, _quad, _plane;
  std::unique_ptr<GpuMesh> _cylinders[RoundDetail::kLevelCount];
  std::unique_ptr<GpuMesh> _spheres[RoundDetail::kLevelCount];
  // By height-to-width ratio in sixteenths, then level.
  std::map<int, std::unique_ptr<GpuMesh>> _capsules;
};

}  // namespace render
