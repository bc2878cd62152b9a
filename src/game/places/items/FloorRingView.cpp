/*
 * Builds a dashed ring from flat boxes: Awake creates the pieces once, and Layout places and sizes
 * them from the radius, width and fill. A new radius needs a fresh layout, while a new color is
 * only copied to the pieces.
 */
#include "game/places/items/FloorRingView.h"

#include <glm/gtc/constants.hpp>

#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldLimit.h"
#include "engine/scene/Node.h"
#include "engine/scene/Rotation.h"

namespace Game {

namespace {
// Thin enough to read as paint, thick enough not to flicker into the floor it lies on.
constexpr float kThickness = 0.015f;
}  // namespace

void FloorRingView::Awake() {
  for (int i = 0; i < _pieces; ++i) {
    engine::Node* piece = node().CreateChild("Piece" + std::to_string(i));
    auto* renderer = piece->AddComponent<engine::MeshRenderer>();
    renderer->shape = engine::MeshRenderer::Shape::Box;
    renderer->color = _color;
    _renderers.push_back(renderer);
  }
  Layout();
}

void FloorRingView::SetRadius(float radius) {
  // An unchanged radius costs nothing, so this can be called repeatedly with the same value.
  if (radius == _radius) return;
  _radius = radius;
  Layout();
}

void FloorRingView::SetColor(const glm::vec4& color) {
  // Kept as well as applied, so a color set before Awake is used when the pieces are made.
  _color = color;
  for (engine::MeshRenderer* renderer : _renderers) renderer->color = color;
}

// Piece i sits at angle i * 360 / n from +Z, its length along the circle.
void FloorRingView::Layout() {
  const float step = glm::two_pi<float>() / static_cast<float>(_renderers.size());
  // Arc length is angle times radius, and the fill leaves the gap. With 24 pieces, radius 0.5 and
  // fill 0.65, the step is about 0.262 radians and each piece about 0.085 long.
  const float length = step * _radius * _fill;
  for (size_t i = 0; i < _renderers.size(); ++i) {
    const float angle = step * static_cast<float>(i);
    engine::Node& piece = _renderers[i]->node();
    piece.SetLocalPosition(glm::vec3(_radius * std::sin(angle), 0.0f, _radius * std::cos(angle)));
    // Turning by the same angle about Y swings the box's X side, its length, onto the tangent, and
    // leaves its Z side, the band's width, pointing outwards.
    piece.SetLocalRotation(engine::EulerToQuat(glm::vec3(0.0f, glm::degrees(angle), 0.0f)));
    _renderers[i]->size = glm::vec3(length, kThickness, _width);
  }
}

void FloorRingView::Register() {
  using engine::FieldLimit;
  engine::ComponentRegistry::Instance()
      .Register<FloorRingView>("FloorRingView")
      .Field("_radius", &FloorRingView::_radius, FieldLimit::Above(0, "a ring's size"))
      .Field("_width", &FloorRingView::_width, FieldLimit::Above(0, "a ring's band"))
      .Field("_pieces", &FloorRingView::_pieces, FieldLimit::AtLeast(3, "a ring needs three pieces"))
      .Field("_fill", &FloorRingView::_fill, FieldLimit::Above(0, "a share of the circle"))
      .Field("_color", &FloorRingView::_color);
}

}  // namespace Game
