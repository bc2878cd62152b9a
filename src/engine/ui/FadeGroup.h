#pragma once

#include "engine/scene/Component.h"

namespace engine {
class ComponentRegistry;
}  // namespace engine

namespace engine::ui {

// Fades, locks or lets the pointer through a whole subtree of UI at once (splash logos fade in and out;
// a screen being closed stops taking presses). Groups nest: alphas multiply, and any group above an
// element that is not interactable, or does not block raycasts, applies to it. A disabled group counts
// for nothing.
class FadeGroup : public Component {
 public:
  bool interactable = true;
  bool blocksRaycasts = true;

  static void Register(engine::ComponentRegistry& registry);

  // Read back in 0..1.
  float alpha() const;
  void SetAlpha(float alpha) { _alpha = alpha; }

  // The product of the alphas of the enabled groups on the node and above.
  static float EffectiveAlpha(const Node& node);
  // False when an enabled group on the node or above is not interactable.
  static bool AllowsInteraction(const Node& node);
  // False when an enabled group on the node or above lets raycasts through.
  static bool AllowsRaycasts(const Node& node);

 private:
  float _alpha = 1.0f;
};

}  // namespace engine::ui
