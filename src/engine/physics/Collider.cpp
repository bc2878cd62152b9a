/*
 * Keeps the trigger system's lists in step with this component's enabled state and places the
 * shape's centre in the world.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/physics/TriggerSystem.h"
#include "engine/scene/Node.h"

namespace engine {

glm::vec3 Collider::worldCenter() const {
  return node().TransformPoint(center);
}

void Collider::OnEnable() {
  TriggerSystem::Instance().Add(*this, isTrigger());
}

void Collider::OnDisable() {
  TriggerSystem::Instance().Remove(*this);
}

}  // namespace engine
