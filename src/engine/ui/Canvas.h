#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/Affine2D.h"
#include "engine/ui/Rect.h"

namespace engine {
class ComponentRegistry;
}  // namespace engine

namespace engine::ui {

class Graphic;

// The root of a tree of UI elements.
//
// Screen space: the HUD. Laid out for a portrait reference resolution and scaled to the real screen by
// matching its width, its height or a blend of the two, so the canvas always covers the whole screen
// (a taller phone gets a taller canvas when the width is matched).
//
// World space: a label floating over the gym (prices). The canvas's own RectTransform gives its size
// and pivot; the pivot sits where the main camera projects the node's world position, and the canvas
// faces the camera. One canvas unit is the node's world scale in world units, so labels shrink with
// distance like the world around them; with constantScreenSize it is one unit of the reference
// resolution on screen instead (scaled to the real screen as a screen-space canvas is), so a label reads
// the same at every zoom. Behind the camera (or without one) it is hidden. A canvas with screenLayout is
// placed by the label layout before each frame is drawn (UiSystem): moved a little, or hidden.
//
// Canvases draw in this order: world-space canvases farthest first, then screen-space canvases by
// sortOrder; equal ones in the order they were enabled. Inside a canvas, hierarchy order (parents first).
class Canvas : public Component {
 public:
  enum class RenderMode { ScreenSpace, WorldSpace };

  RenderMode renderMode = RenderMode::ScreenSpace;
  glm::vec2 referenceResolution{1080.0f, 1920.0f};
  // 0 matches the width, 1 the height; in between blends the two scales logarithmically.
  float matchWidthOrHeight = 0.0f;
  int32_t sortOrder = 0;
  // World space only (see above).
  bool constantScreenSize = false;
  bool screenLayout = false;

  static void Register(engine::ComponentRegistry& registry);

  // Screen pixels per canvas unit of a screen-space canvas.
  float scaleFactor() const;
  // The canvas in its own units, origin at its bottom left.
  Rect canvasRect() const;
  // From canvas units to screen pixels, for this frame's screen size and camera.
  Affine2D CanvasToScreen() const;
  // False for a world-space canvas behind the camera or without a camera.
  bool isVisible() const;
  // World space: the distance in front of the camera; 0 for screen space.
  float depth() const;
  // World space: the canvas on screen where its node projects, before the label layout moves it.
  Rect AnchoredScreenRect() const;

  // The label layout's placement for this frame: drawn moved by offset screen pixels, or not at all.
  void SetLayoutPlacement(const glm::vec2& offset, bool hidden);
  bool hiddenByLayout() const { return _layoutHidden; }

  // The enabled graphics on active nodes of this canvas, in draw order. A nested canvas draws its own.
  std::vector<Graphic*> GraphicsInDrawOrder() const;

  // The canvas that draws the node: the nearest one on it or above it.
  static Canvas* ForNode(const Node& node);

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Projection {
    bool visible = false;
    glm::vec2 anchor{0.0f};         // screen pixels of the node's position
    glm::vec2 pixelsPerUnit{0.0f};  // per canvas unit
    float depth = 0.0f;
  };
  Projection Project() const;
  Affine2D AnchoredToScreen(const Projection& projection) const;

  glm::vec2 _layoutOffset{0.0f};
  bool _layoutHidden = false;
};

}  // namespace engine::ui
