/*
 * Enters the collider in the shared trigger system on enable and removes it on disable; the centre
 * is recomputed at each call.
 */
#include "engine/Collider.h"

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/TriggerSystem.h"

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
