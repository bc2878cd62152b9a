#include "render/ShapeMeshes.h"

#include <algorithm>
#include <cmath>

namespace render {

namespace {

constexpr int kRoundSegments = 24;
constexpr int kRoundRings = 16;

}  // namespace

ShapeMeshes::ShapeMeshes()
    : _box(std::make_unique<GpuMesh>(PrimitiveMesh::Box())),
      _cylinder(std::make_unique<GpuMesh>(PrimitiveMesh::Cylinder(kRoundSegments))),
      _sphere(std::make_unique<GpuMesh>(PrimitiveMesh::Sphere(kRoundRings, kRoundSegments))),
      _quad(std::make_unique<GpuMesh>(PrimitiveMesh::Quad())),
      _plane(std::make_unique<GpuMesh>(PrimitiveMesh::Plane())) {}

const GpuMesh& ShapeMeshes::For(const engine::MeshRenderer& renderer, glm::vec3& scale) {
  using Shape = engine::MeshRenderer::Shape;
  scale = renderer.size;
  switch (renderer.shape) {
    case Shape::Box:
      return *_box;
    case Shape::Cylinder:
      return *_cylinder;
    case Shape::Sphere:
      return *_sphere;
    case Shape::Quad:
      scale.z = 1.0f;
      return *_quad;
    case Shape::Plane:
      scale.y = 1.0f;
      return *_plane;
    case Shape::Capsule: {
      // Stretching one capsule would squash its caps; keep a mesh per height-to-width ratio instead.
      const float width = std::max(0.5f * (renderer.size.x + renderer.size.z), 1e-4f);
      const int key = std::clamp(static_cast<int>(std::lround(renderer.size.y / width * 16.0f)), 16, 16 * 16);
      auto& mesh = _capsules[key];
      const float height = static_cast<float>(key) / 16.0f;
      if (!mesh)
        mesh = std::make_unique<GpuMesh>(PrimitiveMesh::Capsule(height, kRoundRings, kRoundSegments));
      scale.y = renderer.size.y / height;
      return *mesh;
    }
  }
  return *_box;
}

}  // namespace render
