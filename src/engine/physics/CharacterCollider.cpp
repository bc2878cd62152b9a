/*
 * Registers the collider's fields and derives its world radius from the node's scale.
 */
#include "engine/physics/CharacterCollider.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

namespace engine {

void CharacterCollider::Register(ComponentRegistry& registry) {
  registry.Register<CharacterCollider>("CharacterCollider")
      .Field("center", &CharacterCollider::center)
      .Field("radius", &CharacterCollider::radius);
}

float CharacterCollider::worldRadius() const {
  // Mirrored axes count by size: radius 0.5 at scale (1, -3, 2) gives 1.5.
  const glm::vec3 scale = glm::abs(node().lossyScale());
  return radius * std::max({scale.x, scale.y, scale.z});
}

}  // namespace engine
