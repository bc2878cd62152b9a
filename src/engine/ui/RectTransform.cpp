/*
 * Lays out a UI element by climbing to the nearest canvas, or the root, and coming back down,
 * placing each element in its parent's rect. A placement pairs an unscaled rect with the map that
 * takes it to canvas units or, on request, to screen pixels. No result is kept here, so each query
 * sees the current anchors, sizes and scales, at the cost of the climb.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

void RectTransform::Register(ComponentRegistry& registry) {
  registry.Register<RectTransform>("RectTransform")
      .Field("anchorMin", &RectTransform::anchorMin)
      .Field("anchorMax", &RectTransform::anchorMax)
      .Field("pivot", &RectTransform::pivot)
      .Field("anchoredPosition", &RectTransform::anchoredPosition)
      .Field("sizeDelta", &RectTransform::sizeDelta);
}

// A canvas ends the climb and starts its own space, even when nested in another. A node with
// neither component hands its parent's placement down unchanged, its own scale ignored.
RectTransform::Placement RectTransform::PlacementOf(const Node& node, bool toScreen) {
  if (const Canvas* canvas = node.GetComponent<Canvas>())
    return {canvas->canvasRect(), toScreen ? canvas->CanvasToScreen() : Affine2D{}};
  const Node* parent = node.parent();
  const auto* element = node.GetComponent<RectTransform>();
  if (!element) return parent ? PlacementOf(*parent, toScreen) : Placement{};
  // Outside any canvas an element is laid out in a zero rect at the origin, in pixels.
  const Placement outer = parent ? PlacementOf(*parent, toScreen) : Placement{};
  return element->Place(outer);
}

glm::vec2 RectTransform::PivotIn(const Rect& parentRect) const {
  const glm::vec2 anchorLow = parentRect.min + anchorMin * parentRect.size();
  const glm::vec2 anchorHigh = parentRect.min + anchorMax * parentRect.size();
  // The reference point sits between the anchors where the pivot sits in the element.
  return anchorLow + (anchorHigh - anchorLow) * pivot + anchoredPosition;
}

RectTransform::Placement RectTransform::Place(const Placement& parent) const {
  // In a parent 100 wide from 0, anchors 0 and 1, pivot 0.5, sizeDelta -20 and no offset give a
  // span of 80 about 50, so 10 to 90.
  const glm::vec2 span = (anchorMax - anchorMin) * parent.rect.size() + sizeDelta;
  const glm::vec2 pivotPoint = PivotIn(parent.rect);
  const glm::vec2 low = pivotPoint - pivot * span;
  const glm::vec3 scale = node().localScale();
  // The scale goes into the map and not the rect, so children anchor to the unscaled rect and are
  // scaled along with it.
  return {Rect{low, low + span}, parent.map.After(Affine2D::ScaleAbout(pivotPoint, glm::vec2(scale)))};
}

RectTransform::Placement RectTransform::ParentPlacement(bool toScreen) const {
  const Node* parent = node().parent();
  return parent ? PlacementOf(*parent, toScreen) : Placement{};
}

Rect RectTransform::rect() const {
  if (const Canvas* own = node().GetComponent<Canvas>()) return own->canvasRect();
  const Placement p = Place(ParentPlacement(false));
  return p.rect.Mapped(p.map);
}

Rect RectTransform::screenRect() const {
  if (const Canvas* own = node().GetComponent<Canvas>())
    return own->canvasRect().Mapped(own->CanvasToScreen());
  const Placement p = Place(ParentPlacement(true));
  return p.rect.Mapped(p.map);
}

glm::vec3 RectTransform::position() const {
  if (node().GetComponent<Canvas>()) {
    const Rect r = screenRect();
    return glm::vec3(r.min + r.size() * pivot, 0.0f);
  }
  const Placement parent = ParentPlacement(true);
  // The element's own scale can be left out: it is applied about the pivot, which it leaves in
  // place.
  return glm::vec3(parent.map.Apply(PivotIn(parent.rect)), 0.0f);
}

void RectTransform::SetPosition(const glm::vec3& screenPoint) {
  if (node().GetComponent<Canvas>()) return;  // a canvas is placed by its render mode
  const Placement parent = ParentPlacement(true);
  const glm::vec2 current = PivotIn(parent.rect);
  // An axis squashed to zero scale cannot be inverted; it keeps its position.
  for (int axis = 0; axis < 2; ++axis) {
    const float k = parent.map.scale[axis];
    if (k == 0.0f) continue;
    const float wanted = (screenPoint[axis] - parent.map.offset[axis]) / k;
    // The pivot moves one for one with anchoredPosition, so the gap is simply added: with scale 2
    // and offset 10, screen 110 wants 50, and a pivot at 30 moves by 20.
    anchoredPosition[axis] += wanted - current[axis];
  }
}

glm::vec2 RectTransform::pixelScale() const {
  if (const Canvas* own = node().GetComponent<Canvas>()) return own->CanvasToScreen().scale;
  return Place(ParentPlacement(true)).map.scale;
}

Canvas* RectTransform::canvas() const {
  return Canvas::ForNode(node());
}

}  // namespace engine::ui
