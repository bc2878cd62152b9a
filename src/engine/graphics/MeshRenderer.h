#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {

class ComponentRegistry;

// A coloured primitive drawn at its node: everything in the game is built from these. Pure data; the
// renderer reads it each frame. The component's enabled flag and visible both have to be on for it to draw.
class MeshRenderer : public Component {
 public:
  // Box, Cylinder (axis along Y), Sphere and Capsule (axis along Y) fill size; Quad is a flat
  // rectangle in the node's XY plane facing -Z (size.x by size.y); Plane lies in XZ facing +Y (size.x by
  // size.z).
  enum class Shape { Box, Cylinder, Sphere, Capsule, Quad, Plane };

  static void Register(ComponentRegistry& registry);

  Shape shape = Shape::Box;
  glm::vec4 color{1.0f};
  // Full extent in the node's local space, before the node's scale.
  glm::vec3 size{1.0f};
  // Centre of the primitive relative to the node.
  glm::vec3 offset{0.0f};
  bool visible = true;
  // The paint it is drawn in, by name ("WallLvl1"), for a MaterialTheme to recolour; empty for none.
  std::string material;
};

}  // namespace engine
