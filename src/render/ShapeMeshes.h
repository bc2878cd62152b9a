#pragma once

#include <map>
#include <memory>

#include <glm/glm.hpp>

#include "engine/MeshRenderer.h"
#include "render/GpuMesh.h"

namespace render {

// The GPU meshes MeshRenderer shapes are drawn with: one per primitive, and capsules one per
// height-to-width ratio (made on first use).
class ShapeMeshes {
 public:
  ShapeMeshes();

  // The mesh for the renderer, and the scale that fits its unit shape to the renderer's size.
  const GpuMesh& For(const engine::MeshRenderer& renderer, glm::vec3& scale);
  // The unit quad (XY plane, facing -Z) that billboards and ribbons are drawn with.
  const GpuMesh& quad() const { return *_quad; }

 private:
  std::unique_ptr<GpuMesh> _box, _cylinder, _sphere, _quad, _plane;
  std::map<int, std::unique_ptr<GpuMesh>> _capsules;  // by height-to-width ratio in sixteenths
};

}  // namespace render
