/*
 * Scales pointer positions between screen pixels and canvas units, each axis by its own ratio.
 */
#include "engine/input/ReferenceCanvas.h"

#include <cmath>

#include "engine/core/Application.h"

namespace engine {

namespace {
float Hundredths(double value) {
  return static_cast<float>(std::round(value * 100.0) / 100.0);
}
}  // namespace

// On a screen 700 pixels wide, x = 100 becomes 154.2857 and is rounded to 154.29; ToScreen then
// gives about 100.003, not exactly 100.
glm::vec2 ReferenceCanvas::FromScreen(const glm::vec2& pixels) {
  return {Hundredths(static_cast<double>(pixels.x) * kWidth / Application::ScreenWidth()),
          Hundredths(static_cast<double>(pixels.y) * kHeight / Application::ScreenHeight())};
}

glm::vec2 ReferenceCanvas::ToScreen(const glm::vec2& canvas) {
  return {static_cast<float>(static_cast<double>(canvas.x) * Application::ScreenWidth() / kWidth),
          static_cast<float>(static_cast<double>(canvas.y) * Application::ScreenHeight() / kHeight)};
}

}  // namespace engine
