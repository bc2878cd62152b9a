/*
 * Picks the mesh and scale for a renderer's shape. Box, quad and plane meshes are built up front;
 * round ones are built on first request and kept for later calls.
 */
#include "render/ShapeMeshes.h"

#include <algorithm>
#include <cmath>

namespace render {

namespace {

template <typename Make>
const GpuMesh& MadeOnce(std::unique_ptr<GpuMesh>& mesh, Make make) {
  // The callable runs only while the slot is empty, so later calls cost no mesh building.
  if (!mesh) mesh = std::make_unique<GpuMesh>(make());
  return *mesh;
}

}  // namespace

ShapeMeshes::ShapeMeshes()
    : _box(std::make_unique<GpuMesh>(PrimitiveMesh::Box())),
      _quad(std::make_unique<GpuMesh>(PrimitiveMesh::Quad())),
      _plane(std::make_unique<GpuMesh>(PrimitiveMesh::Plane())) {}

const GpuMesh& ShapeMeshes::For(const engine::MeshRenderer& renderer, int detail, glm::vec3& scale) {
  using Shape = engine::MeshRenderer::Shape;
  scale = renderer.size;
  const int level = std::clamp(detail, 0, RoundDetail::kFinest);
  const RoundDetail::Level cut = RoundDetail::kLevels[level];
  switch (renderer.shape) {
    case Shape::Box:
      return *_box;
    case Shape::Cylinder:
      return MadeOnce(_cylinders[level], [&] { return PrimitiveMesh::Cylinder(cut.segments); });
    case Shape::Sphere:
      return MadeOnce(_spheres[level], [&] { return PrimitiveMesh::Sphere(cut.rings, cut.segments); });
    case Shape::Quad:
      // The quad is flat in z, so the renderer's depth is ignored.
      scale.z = 1.0f;
      return *_quad;
    case Shape::Plane:
      scale.y = 1.0f;
      return *_plane;
    case Shape::Capsule: {
      // Stretching one capsule would squash its caps; keep a mesh per height-to-width ratio instead.
      const float width = std::max(0.5f * (renderer.size.x + renderer.size.z), 1e-4f);
      // The ratio is rounded to sixteenths and held between 1 and 16, which bounds the number of
      // meshes. Size (0.5, 1.3, 0.5) gives 2.6 * 16 = 41.6, so key 42 and height 2.625; scale.y =
      // 1.3 / 2.625 then restores the exact height.
      const int key = std::clamp(static_cast<int>(std::lround(renderer.size.y / width * 16.0f)), 16, 16 * 16);
      const float height = static_cast<float>(key) / 16.0f;
      scale.y = renderer.size.y / height;
      return MadeOnce(_capsules[key * RoundDetail::kLevelCount + level],
                      [&] { return PrimitiveMesh::Capsule(height, cut.rings, cut.segments); });
    }
  }
  return *_box;
}

}  // namespace render
