#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class ComponentRegistry;

// The body of a moving character for trigger volumes: a sphere around center. The layer it reports is
// its node's layer (the player's root sits on "Player").
class CharacterCollider : public Collider {
 public:
  static void Register(ComponentRegistry& registry);

  // World units, scaled by the node's largest scale.
  float radius = 0.3f;

  float worldRadius() const;

 protected:
  bool isTrigger() const override { return false; }
};

}  // namespace engine
