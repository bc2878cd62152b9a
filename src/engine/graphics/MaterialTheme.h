#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {

class ComponentRegistry;
class Node;

// Dresses a scene in colours of its own: when the node wakes, every MeshRenderer under it (inactive ones
// too) whose material is one of the paints takes that paint's colour. Shared templates name their paints
// ("FloorLvl1", "WallLvl2") and keep their usual colours; a gym with a theme lists only what differs.
class MaterialTheme : public Component {
 public:
  struct Paint {
    std::string material;
    glm::vec4 color{1.0f};
  };

  std::vector<Paint> paints;

  static void Register(ComponentRegistry& registry);

  // Recolours the renderers under root; returns how many took a paint.
  int Apply(Node& root) const;

  void Awake() override;
};

}  // namespace engine
