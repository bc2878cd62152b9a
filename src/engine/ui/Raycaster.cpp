/*
 * Finds the graphics under a screen point by walking the UI system's draw order backwards, so what
 * is drawn over the rest is tested first.
 */
#include "engine/ui/Raycaster.h"

#include "engine/scene/Node.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

namespace {
bool Hits(const Graphic& graphic, const glm::vec2& screenPoint) {
  // The cheap flag comes first; the fade group test, which climbs the parents, runs only for
  // graphics under the point.
  if (!graphic.raycastTarget) return false;
  const RectTransform* rect = graphic.rectTransform();
  return rect && rect->ContainsScreenPoint(screenPoint) && FadeGroup::AllowsRaycasts(graphic.node());
}
}  // namespace

std::vector<Graphic*> Raycaster::RaycastAll(const glm::vec2& screenPoint) {
  std::vector<Graphic*> drawn = UiSystem::Instance().GraphicsInDrawOrder();
  std::vector<Graphic*> hits;
  for (auto it = drawn.rbegin(); it != drawn.rend(); ++it)
    if (Hits(**it, screenPoint)) hits.push_back(*it);
  return hits;
}

// Shares the order of RaycastAll but stops at the first hit, sparing the tests below it.
Graphic* Raycaster::Raycast(const glm::vec2& screenPoint) {
  std::vector<Graphic*> drawn = UiSystem::Instance().GraphicsInDrawOrder();
  for (auto it = drawn.rbegin(); it != drawn.rend(); ++it)
    if (Hits(**it, screenPoint)) return *it;
  return nullptr;
}

}  // namespace engine::ui
