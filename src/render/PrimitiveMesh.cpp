/*
 * Builds unit-sized shapes as vertex and index lists. Add and AddQuad append to the lists, Revolve
 * sweeps a profile around the y axis with their help, and the static functions combine these into
 * finished meshes. Triangles run counter-clockwise seen from the side their normals point to, and
 * any new shape has to keep that order.
 */
#include "render/PrimitiveMesh.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace render {

uint32_t PrimitiveMesh::Add(const glm::vec3& position, const glm::vec3& normal) {
  vertices.push_back({position, normal});
  return static_cast<uint32_t>(vertices.size() - 1);
}

// Splits the quad along a-c into two triangles. The corners must go round counter-clockwise seen
// from the front.
void PrimitiveMesh::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  indices.insert(indices.end(), {a, b, c, a, c, d});
}

PrimitiveMesh PrimitiveMesh::Box() {
  PrimitiveMesh mesh;
  // Each face: its normal and two in-plane axes u, v with u x v = normal (counter-clockwise from outside).
  const glm::vec3 normals[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const glm::vec3& n : normals) {
    // Top and bottom need their own u, because the other formula gives a zero vector for a
    // vertical normal. For n = (1, 0, 0), u is (0, 0, 1) and v is (0, -1, 0). Faces share no
    // vertices, so each keeps a flat normal: 24 vertices in all.
    const glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(0, 0, n.y) : glm::vec3(-n.z, 0, n.x);
    const glm::vec3 v = glm::cross(n, u);
    const glm::vec3 centre = n * 0.5f;
    const uint32_t a = mesh.Add(centre - u * 0.5f - v * 0.5f, n);
    const uint32_t b = mesh.Add(centre + u * 0.5f - v * 0.5f, n);
    const uint32_t c = mesh.Add(centre + u * 0.5f + v * 0.5f, n);
    const uint32_t d = mesh.Add(centre - u * 0.5f + v * 0.5f, n);
    mesh.AddQuad(a, b, c, d);
  }
  return mesh;
}

// Makes one ring of vertices per profile point and joins neighbouring rings with quads. The
// profile must run from bottom to top, or the faces would point inwards. The segments must be at
// least 1.
void PrimitiveMesh::Revolve(const std::vector<glm::vec3>& profile, const std::vector<glm::vec2>& normals,
                            int segments) {
  // profile[i] = (radius, y, unused); normals[i] = (radial, y) components.
  const uint32_t base = static_cast<uint32_t>(vertices.size());
  // One column more than there are segments: the last lies where the first does, which closes the
  // surface without wrapping the indices.
  const uint32_t columns = static_cast<uint32_t>(segments) + 1;
  for (size_t i = 0; i < profile.size(); ++i) {
    for (int s = 0; s <= segments; ++s) {
      const float angle = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
      const glm::vec3 radial(std::cos(angle), 0.0f, -std::sin(angle));
      Add(radial * profile[i].x + glm::vec3(0, profile[i].y, 0),
          glm::normalize(radial * normals[i].x + glm::vec3(0, normals[i].y, 0)));
    }
  }
  for (uint32_t i = 0; i + 1 < profile.size(); ++i)
    for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
      // With 8 segments a ring has 9 columns, so ring 1, segment 2 starts at base + 11 and its
      // quad is 11, 12, 21, 20 past base.
      const uint32_t a = base + i * columns + s;
      AddQuad(a, a + 1, a + columns + 1, a + columns);
    }
}

PrimitiveMesh PrimitiveMesh::Cylinder(int segments) {
  PrimitiveMesh mesh;
  // The side gets vertices of its own with outward normals, so the edge to the caps stays sharp.
  mesh.Revolve({{0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}}, {{1, 0}, {1, 0}}, segments);
  // Flat caps with their own normals.
  for (const float side : {-1.0f, 1.0f}) {
    const glm::vec3 n(0, side, 0);
    const uint32_t centre = mesh.Add(glm::vec3(0, 0.5f * side, 0), n);
    const uint32_t first = static_cast<uint32_t>(mesh.vertices.size());
    for (int s = 0; s < segments; ++s) {
      const float angle = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
      mesh.Add(glm::vec3(std::cos(angle) * 0.5f, 0.5f * side, -std::sin(angle) * 0.5f), n);
    }
    for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
      const uint32_t a = first + s;
      // The rim has no repeated vertex, so the last triangle wraps round: with 8 segments, s = 7
      // joins vertex 7 to vertex 0.
      const uint32_t b = first + (s + 1) % static_cast<uint32_t>(segments);
      // The rim runs counter-clockwise seen from above, so the bottom cap swaps two corners to
      // face down.
      if (side > 0)
        mesh.indices.insert(mesh.indices.end(), {centre, a, b});
      else
        mesh.indices.insert(mesh.indices.end(), {centre, b, a});
    }
  }
  return mesh;
}

PrimitiveMesh PrimitiveMesh::Sphere(int rings, int segments) {
  // At height 1 the capsule has no straight part, which leaves a sphere of diameter 1.
  return Capsule(1.0f, rings, segments);
}

PrimitiveMesh PrimitiveMesh::Capsule(float height, int rings, int segments) {
  // The radius is 0.5, so the two caps take up 1 of the height. Height 2 leaves 0.5 on each side
  // of the middle, and y runs from -1 to 1; anything below 1 gives a sphere.
  const float halfStraight = std::max(0.0f, height - 1.0f) * 0.5f;
  std::vector<glm::vec3> profile;
  std::vector<glm::vec2> normals;
  // Bottom cap from the pole up to the equator, then the top cap from its equator to the pole.
  const int half = std::max(2, rings / 2);
  // Both caps write their own equator row, and Revolve's quads between those two rows form the
  // straight side. With 8 rings each cap has 5 rows, 10 together.
  for (int cap = 0; cap < 2; ++cap) {
    for (int r = 0; r <= half; ++r) {
      const float t = static_cast<float>(r) / static_cast<float>(half);
      // The angle rises from -90 to 0 degrees in the bottom cap and from 0 to 90 in the top one,
      // which keeps the profile going upwards as Revolve needs.
      const float phi = cap == 0 ? -glm::half_pi<float>() * (1.0f - t) : glm::half_pi<float>() * t;
      const float y = std::sin(phi) * 0.5f + (cap == 0 ? -halfStraight : halfStraight);
      profile.push_back({std::cos(phi) * 0.5f, y, 0});
      normals.push_back({std::cos(phi), std::sin(phi)});
    }
  }
  PrimitiveMesh mesh;
  mesh.Revolve(profile, normals, segments);
  return mesh;
}

PrimitiveMesh PrimitiveMesh::Quad() {
  PrimitiveMesh mesh;
  mesh.closed = false;
  const glm::vec3 n(0, 0, -1);
  // Faces -z. Seen from there +x is on the left, so starting at +x makes the order
  // counter-clockwise.
  const uint32_t a = mesh.Add({0.5f, -0.5f, 0}, n);
  const uint32_t b = mesh.Add({-0.5f, -0.5f, 0}, n);
  const uint32_t c = mesh.Add({-0.5f, 0.5f, 0}, n);
  const uint32_t d = mesh.Add({0.5f, 0.5f, 0}, n);
  mesh.AddQuad(a, b, c, d);
  return mesh;
}

PrimitiveMesh PrimitiveMesh::Plane() {
  PrimitiveMesh mesh;
  mesh.closed = false;
  const glm::vec3 n(0, 1, 0);
  // Lies flat and faces up; the corners run counter-clockwise seen from above.
  const uint32_t a = mesh.Add({-0.5f, 0, 0.5f}, n);
  const uint32_t b = mesh.Add({0.5f, 0, 0.5f}, n);
  const uint32_t c = mesh.Add({0.5f, 0, -0.5f}, n);
  const uint32_t d = mesh.Add({-0.5f, 0, -0.5f}, n);
  mesh.AddQuad(a, b, c, d);
  return mesh;
}

}  // namespace render
