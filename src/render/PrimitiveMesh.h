#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace render {

// Triangles of one primitive in unit size, made in code: a position and a normal per vertex. Closed shapes
// are centred on the origin and span -0.5..0.5 on each axis, round ones along Y, the way MeshRenderer
// scales them by its size.
class PrimitiveMesh {
 public:
  struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
  };

  static PrimitiveMesh Box();
  static PrimitiveMesh Cylinder(int segments);
  static PrimitiveMesh Sphere(int rings, int segments);
  // Radius 0.5 and total height `height` (at least 1, the two caps); Y axis, centred.
  static PrimitiveMesh Capsule(float height, int rings, int segments);
  // XY plane facing -Z.
  static PrimitiveMesh Quad();
  // XZ plane facing +Y.
  static PrimitiveMesh Plane();

  std::vector<Vertex> vertices;
  // Counter-clockwise seen from outside (the side the normals point to), three per triangle.
  std::vector<uint32_t> indices;
  // Whether the surface encloses a volume, so that its inward-facing triangles are always hidden behind
  // outward-facing ones and need not be drawn. Quads and planes are seen from both sides.
  bool closed = true;

 private:
  uint32_t Add(const glm::vec3& position, const glm::vec3& normal);
  void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
  // A surface of revolution around Y from a profile (radius, y, normal in the radial plane) bottom to top.
  void Revolve(const std::vector<glm::vec3>& profile, const std::vector<glm::vec2>& normals, int segments);
};

}  // namespace render
