#pragma once

#include <glm/glm.hpp>

namespace engine {

// The portrait canvas that recorded input is measured in: 1080 x 1920 units, origin at the bottom left,
// whatever the screen's size. A recording made in a window replays in the same places headless.
class ReferenceCanvas {
 public:
  static constexpr float kWidth = 1080.0f;
  static constexpr float kHeight = 1920.0f;

  // Screen pixels to canvas units, rounded to 1/100 of a unit so that the value a recording writes and
  // reads back is the very value the recorded run used.
  static glm::vec2 FromScreen(const glm::vec2& pixels);
  static glm::vec2 ToScreen(const glm::vec2& canvas);
};

}  // namespace engine
