#pragma once

#include <glm/glm.hpp>

#include "engine/ui/Affine2D.h"

namespace engine::ui {

// An axis-aligned rectangle, y up. Contains() takes the min edges and leaves out the max edges, so two
// elements that share an edge never both hold a point on it.
struct Rect {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};

  static Rect FromCorners(const glm::vec2& a, const glm::vec2& b) { return {glm::min(a, b), glm::max(a, b)}; }

  glm::vec2 size() const { return max - min; }
  float width() const { return max.x - min.x; }
  float height() const { return max.y - min.y; }
  glm::vec2 center() const { return (min + max) * 0.5f; }
  bool Contains(const glm::vec2& p) const {
    return p.x >= min.x && p.y >= min.y && p.x < max.x && p.y < max.y;
  }
  // The corners mapped through m (a negative scale flips the corners, not the rectangle).
  Rect Mapped(const Affine2D& m) const { return FromCorners(m.Apply(min), m.Apply(max)); }

  bool operator==(const Rect&) const = default;
};

}  // namespace engine::ui
