/*
 * Works out how faded a node is, and whether it takes interaction or raycasts, from the enabled
 * fade groups on it and its ancestors, walked afresh on each query with nothing cached.
 */
#include "engine/ui/FadeGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

namespace engine::ui {

namespace {
template <class F>
void ForEachGroupAbove(const Node& node, F&& visit) {
  for (const Node* n = &node; n; n = n->parent())
    for (const auto& component : n->components())
      if (auto* group = dynamic_cast<const FadeGroup*>(component.get()); group && group->enabled())
        visit(*group);
}
}  // namespace

void FadeGroup::Register(ComponentRegistry& registry) {
  registry.Register<FadeGroup>("FadeGroup")
      .Field("alpha", &FadeGroup::_alpha)
      .Field("interactable", &FadeGroup::interactable)
      .Field("blocksRaycasts", &FadeGroup::blocksRaycasts);
}

// Content writes the field directly, so the range is kept on the way out.
float FadeGroup::alpha() const {
  // A NaN would pass through the clamp, as comparisons with it are false, and then spoil the whole
  // product in EffectiveAlpha, so it reads as 0.
  return std::isnan(_alpha) ? 0.0f : std::clamp(_alpha, 0.0f, 1.0f);
}

float FadeGroup::EffectiveAlpha(const Node& node) {
  // With no enabled group above, the product stays 1; two groups at 0.5 give 0.25.
  float alpha = 1.0f;
  ForEachGroupAbove(node, [&](const FadeGroup& group) { alpha *= group.alpha(); });
  return alpha;
}

bool FadeGroup::AllowsInteraction(const Node& node) {
  bool allowed = true;
  ForEachGroupAbove(node, [&](const FadeGroup& group) { allowed = allowed && group.interactable; });
  return allowed;
}

bool FadeGroup::AllowsRaycasts(const Node& node) {
  bool allowed = true;
  ForEachGroupAbove(node, [&](const FadeGroup& group) { allowed = allowed && group.blocksRaycasts; });
  return allowed;
}

}  // namespace engine::ui
