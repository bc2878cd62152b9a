#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {

// What takes part in trigger contacts: trigger volumes (places, spots) and the character colliders that
// walk through them. A collider's layer is its node's layer. It joins the trigger system while it is
// active and enabled; leaving it (disable, deactivation, destruction) ends its contacts with an exit.
class Collider : public Component {
 public:
  // The shape's centre, in the node's local space.
  glm::vec3 center{0.0f};

  int32_t layer() const { return node().layer(); }
  glm::vec3 worldCenter() const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  virtual bool isTrigger() const = 0;
};

}  // namespace engine
