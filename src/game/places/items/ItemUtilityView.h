#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Node.h"
#include "game/places/items/ItemView.h"

namespace Game {

// A pile of a utility station; items picked up there fly from its aim point. No fill bar.
class ItemUtilityView : public ItemView {
 public:
  glm::vec3 AimPosition() const { return _aimTransform->position(); }

  static void Register();

 private:
  engine::Node* _aimTransform = nullptr;
};

}  // namespace Game
