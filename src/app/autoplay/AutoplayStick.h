#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/input/InputEvent.h"

namespace app {

// Works the on-screen joystick with the first pointer, as a thumb would: press, a first move that
// places the stick's base, then drags of the knob. Everything goes out as input events.
class AutoplayStick {
 public:
  // Where the thumb presses, in input canvas units: low in the middle of the screen, clear of buttons.
  static constexpr glm::vec2 kPress{540.0f, 700.0f};
  // Beyond the knob's travel, so every drag is a full deflection.
  static constexpr float kDrag = 120.0f;

  // Walk toward a direction on the screen: x right, y up, any length.
  void Steer(const glm::vec2& direction, std::vector<engine::InputEvent>& events);
  // Lets go, if held.
  void Release(std::vector<engine::InputEvent>& events);
  // A press and release at one point (a button), after letting go of the stick.
  void Tap(const glm::vec2& position, std::vector<engine::InputEvent>& events);

  bool held() const { return _phase != Phase::Up; }

 private:
  enum class Phase { Up, Pressed, Dragging };

  Phase _phase = Phase::Up;
  glm::vec2 _base{0.0f};
  glm::vec2 _knob{0.0f};
};

}  // namespace app
