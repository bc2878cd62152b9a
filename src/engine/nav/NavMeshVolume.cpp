/*
 * Works out a volume's box in world space and keeps the volume listed in the world while it is
 * enabled; AddTo and RemoveFrom pick the list.
 */
#include "engine/nav/NavMeshVolume.h"

#include "engine/core/Engine.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/nav/NavMeshWorld.h"
#include "engine/scene/Node.h"

namespace engine {

bool NavMeshVolume::WorldCorners(std::array<glm::vec3, 8>& corners) const {
  glm::vec3 extent = size;
  glm::vec3 middle = center;
  if (extent == glm::vec3(0.0f)) {
    const auto* mesh = GetComponent<MeshRenderer>();
    if (!mesh) return false;
    extent = mesh->size;
    middle = mesh->offset;
  }
  const glm::mat4 toWorld = node().localToWorldMatrix();
  const glm::vec3 half = extent * 0.5f;
  // Bits 0, 1 and 2 of i pick the + side on x, y and z: 5 is (+x, -y, +z).
  for (int i = 0; i < 8; ++i) {
    glm::vec3 local =
        middle + glm::vec3(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z);
    corners[static_cast<size_t>(i)] = glm::vec3(toWorld * glm::vec4(local, 1.0f));
  }
  return true;
}

void NavMeshVolume::OnEnable() {
  AddTo(Engine::Current().Service<NavMeshWorld>());
}

void NavMeshVolume::OnDisable() {
  // Without a world there is no list to leave.
  if (auto* world = Engine::Current().FindService<NavMeshWorld>()) RemoveFrom(*world);
}

}  // namespace engine
