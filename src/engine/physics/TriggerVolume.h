#pragma once

#include <glm/glm.hpp>

#include "engine/physics/Collider.h"
#include "engine/scene/LayerMask.h"

namespace engine {

class ComponentRegistry;

// A region that notices character colliders of the chosen layers: a box (size, in the node's local space,
// so it turns and scales with the node) or a sphere (radius, scaled by the node's largest scale).
class TriggerVolume : public Collider {
 public:
  enum class Shape { Box, Sphere };

  static void Register(ComponentRegistry& registry);

  Shape shape = Shape::Box;
  glm::vec3 size{1.0f};
  float radius = 0.5f;
  // Which colliders' layers count; every layer by default.
  LayerMask layers;

  // Whether a sphere of that world centre and radius touches the volume.
  bool Overlaps(const glm::vec3& sphereCenter, float sphereRadius) const;
  struct Sphere {
    glm::vec3 center;
    float radius;
  };
  // A sphere that holds the whole volume, for turning far spheres away before the exact test. It may be
  // larger than needed; a box's is found from the node's kept world matrix, so its last bits can differ
  // from the exact test's, which the caller's slack must cover.
  Sphere Bounds() const;

 protected:
  bool isTrigger() const override { return true; }
};

}  // namespace engine
