#pragma once

#include <cstdint>

#include <glm/glm.hpp>

namespace engine::ui {

// What a pointer handler is told. Positions are screen pixels, origin bottom left.
struct PointerEventData {
  int32_t pointerId = 0;
  glm::vec2 position{0.0f};
  glm::vec2 delta{0.0f};  // since the pointer's previous event; zero on the down
  glm::vec2 pressPosition{0.0f};

  bool IsPointerMoving() const { return delta != glm::vec2(0.0f); }
};

}  // namespace engine::ui
