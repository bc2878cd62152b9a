#pragma once

#include <array>
#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {

class NavMeshWorld;

// A box of the scene that the navmesh is baked from: a walkable floor or something that blocks it. The
// box is `size` around `center` in the node's local space; a zero size takes the box of the node's
// MeshRenderer, so a marked floor or wall needs no numbers of its own. The world hears when the box
// becomes active or inactive (node activation and the enabled flag alike).
class NavMeshVolume : public Component {
 public:
  glm::vec3 size{0.0f};
  glm::vec3 center{0.0f};

  // The eight corners in world space; false when the volume has no box (zero size and no MeshRenderer).
  bool WorldCorners(std::array<glm::vec3, 8>& corners) const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  template <class T>
  static void RegisterFields(T& builder) {
    builder.Field("size", &NavMeshVolume::size).Field("center", &NavMeshVolume::center);
  }
  virtual void AddTo(NavMeshWorld& world) = 0;
  virtual void RemoveFrom(NavMeshWorld& world) = 0;
};

}  // namespace engine
