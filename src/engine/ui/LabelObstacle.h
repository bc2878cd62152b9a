#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace engine {
class ComponentRegistry;
}  // namespace engine

namespace engine::ui {

// Something on screen that the floating labels keep clear of (see LabelLayout): a HUD element, by its
// RectTransform's rect, or a thing in the world, by the screen rect of a box around its node (`size` about
// `center`, in the node's local space) as the main camera sees it. The player wears one.
class LabelObstacle : public Component {
 public:
  glm::vec3 size{0.8f, 1.8f, 0.8f};
  glm::vec3 center{0.0f, 0.9f, 0.0f};

  static void Register(ComponentRegistry& registry);

  // Screen pixels, origin bottom left; nothing for a box that reaches behind the camera or without one.
  std::optional<Rect> ScreenRect() const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine::ui
