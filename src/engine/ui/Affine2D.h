#pragma once

#include <glm/glm.hpp>

namespace engine::ui {

// p -> offset + scale * p. UI elements scale and move but never rotate, so this is all the mapping that
// takes an element's coordinates to its canvas or to the screen.
struct Affine2D {
  glm::vec2 offset{0.0f};
  glm::vec2 scale{1.0f};

  glm::vec2 Apply(const glm::vec2& p) const { return offset + scale * p; }
  // This mapping applied after inner: result(p) == Apply(inner.Apply(p)).
  Affine2D After(const Affine2D& inner) const { return {offset + scale * inner.offset, scale * inner.scale}; }

  // Scales by s about a fixed point.
  static Affine2D ScaleAbout(const glm::vec2& centre, const glm::vec2& s) { return {centre - s * centre, s}; }
};

}  // namespace engine::ui
