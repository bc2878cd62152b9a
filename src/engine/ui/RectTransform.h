#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/Affine2D.h"
#include "engine/ui/Rect.h"

namespace engine {
class ComponentRegistry;
}  // namespace engine

namespace engine::ui {

class Canvas;

// Where a UI element sits inside its parent element (or its canvas): anchors as fractions of the parent's
// rect, the pivot as a fraction of its own, an offset of the pivot from the anchor point and a size added
// to the anchored span. Layout is computed on demand from these fields and the parents, so nothing goes
// stale when a parent or the screen changes.
//
// The node's local scale scales the element and everything under it about its pivot (button presses and
// pop-ins tween it). The node's local position and rotation play no part in UI layout: move an element
// with anchoredPosition or SetPosition. A plain node between two elements is passed through.
class RectTransform : public Component {
 public:
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 anchoredPosition{0.0f};
  glm::vec2 sizeDelta{100.0f};

  static void Register(engine::ComponentRegistry& registry);

  // The element's rect in the units of its canvas (origin at the canvas's bottom left), scales included.
  Rect rect() const;
  // The same rect in screen pixels (origin bottom left, like the input facade and the camera).
  Rect screenRect() const;
  // The pivot in screen pixels (z = 0). SetPosition moves the pivot there by changing anchoredPosition.
  glm::vec3 position() const;
  void SetPosition(const glm::vec3& screenPoint);

  // Screen pixels per canvas unit at this element (canvas scale times the node scales down to it): what
  // the backend multiplies font sizes by.
  glm::vec2 pixelScale() const;

  bool ContainsScreenPoint(const glm::vec2& screenPoint) const { return screenRect().Contains(screenPoint); }
  // The canvas the element is drawn on: the nearest one on its node or above; nullptr outside any canvas
  // (then canvas units are screen pixels).
  Canvas* canvas() const;

 private:
  // An element's rect in some coordinates, and the mapping from those coordinates to canvas units (or
  // to the screen).
  struct Placement {
    Rect rect;
    Affine2D map;
  };
  // The placement that the children of `node` are laid out in.
  static Placement PlacementOf(const Node& node, bool toScreen);
  Placement Place(const Placement& parent) const;
  glm::vec2 PivotIn(const Rect& parentRect) const;
  Placement ParentPlacement(bool toScreen) const;
};

}  // namespace engine::ui
