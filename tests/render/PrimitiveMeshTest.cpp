// The primitives the scene is drawn from; only builds that have the window backend compile them.
#ifdef GYMKEEPER_HAS_WINDOW

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/PrimitiveMesh.h"

namespace render {
namespace {

// Triangles that wind clockwise seen from outside. The renderer skips the inward-facing triangles of
// closed shapes, so one such triangle is a hole in the drawn shape.
int InwardTriangles(const PrimitiveMesh& mesh) {
  int inward = 0;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const glm::vec3& a = mesh.vertices[mesh.indices[i]].position;
    const glm::vec3& b = mesh.vertices[mesh.indices[i + 1]].position;
    const glm::vec3& c = mesh.vertices[mesh.indices[i + 2]].position;
    const glm::vec3 facing = glm::cross(b - a, c - a);
    if (glm::dot(facing, facing) < 1e-12f) continue;  // the sphere's zero-height band at its equator
    // Every closed primitive is convex and centred on the origin: outside is away from it.
    if (glm::dot(facing, (a + b + c) / 3.0f) <= 0.0f) ++inward;
  }
  return inward;
}

TEST(PrimitiveMeshTest, ClosedShapesWindOutwardAndFlatOnesAreSeenFromBothSides) {
  const struct {
    std::string name;
    PrimitiveMesh mesh;
  } closed[] = {
      {"box", PrimitiveMesh::Box()},
      {"cylinder", PrimitiveMesh::Cylinder(24)},
      {"odd cylinder", PrimitiveMesh::Cylinder(7)},
      {"sphere", PrimitiveMesh::Sphere(16, 24)},
      {"tall capsule", PrimitiveMesh::Capsule(2.75f, 16, 24)},
      {"round capsule", PrimitiveMesh::Capsule(1.0f, 8, 12)},
  };
  for (const auto& shape : closed) {
    SCOPED_TRACE(shape.name);
    ASSERT_FALSE(shape.mesh.indices.empty());
    EXPECT_TRUE(shape.mesh.closed);
    EXPECT_EQ(InwardTriangles(shape.mesh), 0);
  }
  EXPECT_FALSE(PrimitiveMesh::Quad().closed);
  EXPECT_FALSE(PrimitiveMesh::Plane().closed);
}

}  // namespace
}  // namespace render

#endif
