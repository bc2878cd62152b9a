/*
 * Steer works as a small state machine that adds at most one pointer event a call. Its first two
 * calls after a release ignore the direction, so a walk needs Steer called again and again, and
 * Release starts the sequence over.
 */
#include "app/autoplay/AutoplayStick.h"

namespace app {

namespace {

engine::InputEvent Pointer(engine::PointerPhase phase, const glm::vec2& position) {
  return engine::InputEvent::Pointer({0, phase, position});
}

// Whole canvas units, as a recording would hold them.
glm::vec2 Rounded(const glm::vec2& position) {
  return glm::round(position);
}

}  // namespace

void AutoplayStick::Steer(const glm::vec2& direction, std::vector<engine::InputEvent>& events) {
  switch (_phase) {
    case Phase::Up:
      events.push_back(Pointer(engine::PointerPhase::Down, kPress));
      _phase = Phase::Pressed;
      return;
    case Phase::Pressed:
      // The first drag puts the base under the thumb; the knob moves from there on.
      _base = kPress + glm::vec2(0.0f, 1.0f);
      events.push_back(Pointer(engine::PointerPhase::Move, _base));
      _knob = _base;
      _phase = Phase::Dragging;
      return;
    case Phase::Dragging: {
      if (glm::length(direction) < 1e-4f) return;
      // With direction (3, 4) the offset is (0.6, 0.8) * 120 = (72, 96), so from base (540, 701)
      // the knob goes to (612, 797).
      const glm::vec2 knob = Rounded(_base + glm::normalize(direction) * kDrag);
      // A turn too small to move the rounded knob sends nothing.
      if (knob == _knob) return;
      _knob = knob;
      events.push_back(Pointer(engine::PointerPhase::Move, knob));
      return;
    }
  }
}

void AutoplayStick::Release(std::vector<engine::InputEvent>& events) {
  if (_phase == Phase::Up) return;
  events.push_back(Pointer(engine::PointerPhase::Up, _phase == Phase::Dragging ? _knob : kPress));
  _phase = Phase::Up;
}

void AutoplayStick::Tap(const glm::vec2& position, std::vector<engine::InputEvent>& events) {
  // Taps use the same pointer as the stick, so a held stick must come up before the next Down.
  Release(events);
  events.push_back(Pointer(engine::PointerPhase::Down, Rounded(position)));
  events.push_back(Pointer(engine::PointerPhase::Up, Rounded(position)));
}

}  // namespace app
