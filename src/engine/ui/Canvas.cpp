/*
 * Works out how big a canvas is, where it lands on screen and which graphics it draws. A
 * screen-space canvas needs only its scale factor; a world-space one goes through Project and
 * AnchoredToScreen, with the layout's offset added last. The projection is not stored, so
 * CanvasToScreen, isVisible and depth each compute it afresh from the main camera. Enabling the
 * canvas registers it with the UiSystem, and disabling it takes it out again.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

namespace {
glm::vec2 ScreenSize() {
  return {static_cast<float>(Application::ScreenWidth()), static_cast<float>(Application::ScreenHeight())};
}

void Collect(const Node& node, bool isRoot, std::vector<Graphic*>& out) {
  if (!node.activeInHierarchy()) return;
  // The canvas the walk starts from carries a Canvas itself, so without isRoot the walk would end
  // at once.
  if (!isRoot && node.GetComponent<Canvas>()) return;
  for (const auto& component : node.components())
    if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->isActiveAndEnabled())
      out.push_back(graphic);
  for (const auto& child : node.children()) Collect(*child, false, out);
}
}  // namespace

void Canvas::Register(ComponentRegistry& registry) {
  registry.RegisterEnum<RenderMode>(
      "CanvasRenderMode", {{"ScreenSpace", RenderMode::ScreenSpace}, {"WorldSpace", RenderMode::WorldSpace}});
  registry.Register<Canvas>("Canvas")
      .Field("renderMode", &Canvas::renderMode)
      .Field("referenceResolution", &Canvas::referenceResolution)
      .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
      .Field("sortOrder", &Canvas::sortOrder)
      .Field("constantScreenSize", &Canvas::constantScreenSize)
      .Field("screenLayout", &Canvas::screenLayout);
}

float Canvas::scaleFactor() const {
  // A reference side of zero or less has no usable ratio or logarithm, so the canvas stays
  // unscaled.
  if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
  const glm::vec2 screen = ScreenSize();
  const float logWidth = std::log2(screen.x / referenceResolution.x);
  const float logHeight = std::log2(screen.y / referenceResolution.y);
  // On a 540 x 3840 screen with reference 1080 x 1920, the ratios are 0.5 and 2, their logs -1 and
  // 1. A match of 0.5 gives exp2(0) = 1, where a plain average would give 1.25.
  return std::exp2(logWidth + (logHeight - logWidth) * matchWidthOrHeight);
}

Rect Canvas::canvasRect() const {
  // A 540 x 1200 screen matched by width to 1080 has scale 0.5, so the canvas measures 1080 x 2400
  // units.
  if (renderMode == RenderMode::ScreenSpace) return {glm::vec2(0.0f), ScreenSize() / scaleFactor()};
  const auto* own = node().GetComponent<RectTransform>();
  return {glm::vec2(0.0f), own ? own->sizeDelta : glm::vec2(0.0f)};
}

Canvas::Projection Canvas::Project() const {
  Projection out;
  const Camera* camera = Camera::main();
  if (!camera) return out;
  const glm::vec3 world = node().position();
  const glm::vec3 screen = camera->WorldToScreenPoint(world);
  // The result keeps visible false and pixelsPerUnit zero, which collapses the canvas to a point,
  // so check isVisible before using the mapping.
  if (screen.z < camera->nearClip) return out;
  // A plane facing the camera at depth z: one world unit spans this many pixels.
  const float pixelsPerWorldUnit = static_cast<float>(camera->pixelHeight()) /
                                   (2.0f * screen.z * std::tan(glm::radians(camera->fieldOfView) * 0.5f));
  // With 1000 pixels of height, a 90 degree field of view and depth 10, the formula above gives
  // 1000 / (2 * 10 * 1) = 50 pixels per world unit.
  out.visible = true;
  out.anchor = glm::vec2(screen);
  out.pixelsPerUnit =
      constantScreenSize ? glm::vec2(scaleFactor()) : glm::vec2(node().lossyScale()) * pixelsPerWorldUnit;
  out.depth = screen.z;
  return out;
}

Affine2D Canvas::AnchoredToScreen(const Projection& projection) const {
  const auto* own = node().GetComponent<RectTransform>();
  const glm::vec2 pivotPoint = own ? own->pivot * own->sizeDelta : glm::vec2(0.0f);
  // For anchor (400, 300), 2 pixels per unit, size (200, 50) and pivot (0.5, 0), the offset is
  // (200, 300), and the pivot point (100, 0) maps back onto the anchor.
  return {projection.anchor - projection.pixelsPerUnit * pivotPoint, projection.pixelsPerUnit};
}

Affine2D Canvas::CanvasToScreen() const {
  if (renderMode == RenderMode::ScreenSpace) return {glm::vec2(0.0f), glm::vec2(scaleFactor())};
  Affine2D map = AnchoredToScreen(Project());
  // Added after scaling because the layout offset is in screen pixels, not canvas units.
  map.offset += _layoutOffset;
  return map;
}

Rect Canvas::AnchoredScreenRect() const {
  if (renderMode == RenderMode::ScreenSpace) return canvasRect().Mapped(CanvasToScreen());
  return canvasRect().Mapped(AnchoredToScreen(Project()));
}

void Canvas::SetLayoutPlacement(const glm::vec2& offset, bool hidden) {
  _layoutOffset = offset;
  _layoutHidden = hidden;
}

bool Canvas::isVisible() const {
  return renderMode == RenderMode::ScreenSpace || (!_layoutHidden && Project().visible);
}

float Canvas::depth() const {
  return renderMode == RenderMode::ScreenSpace ? 0.0f : Project().depth;
}

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() const {
  std::vector<Graphic*> out;
  Collect(node(), true, out);
  return out;
}

Canvas* Canvas::ForNode(const Node& node) {
  return node.GetComponentInParent<Canvas>();
}

void Canvas::OnEnable() {
  // A label shown again starts where its node projects; the next layout places it anew.
  SetLayoutPlacement(glm::vec2(0.0f), false);
  UiSystem::Instance().Register(this);
}

void Canvas::OnDisable() {
  if (auto* system = Engine::Current().FindService<UiSystem>()) system->Unregister(this);
}

}  // namespace engine::ui
