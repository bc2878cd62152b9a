#pragma once

#include "engine/scene/Component.h"

namespace engine {

class ComponentRegistry;

// A soft round shadow on the ground under a character: a dark disc at the node's feet (its world position,
// so a character's root sits where it stands). Pure data for the renderer; headless runs ignore it.
class BlobShadow : public Component {
 public:
  static void Register(ComponentRegistry& registry);

  // World units; 0 takes half the widest horizontal extent of the meshes under the node, a little enlarged.
  float radius = 0.0f;
  float opacity = 0.5f;
};

}  // namespace engine
