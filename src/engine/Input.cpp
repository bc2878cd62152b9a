/*
 * Queues injected pointer and key events and turns them into per-frame input state. The Inject
 * functions only append to pending lists; Deliver applies them in the Input phase, and the queries
 * read the result until the next delivery. An event injected after that phase therefore shows up
 * one frame later.
 */
#include "engine/Input.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

namespace {
size_t Index(KeyCode key) {
  return static_cast<size_t>(key);
}
}  // namespace

Input& Input::Instance() {
  return Engine::Current().Service<Input>();
}

void Input::InjectPointer(int32_t pointerId, PointerPhase phase, const glm::vec2& position) {
  Instance()._pendingPointers.push_back({pointerId, phase, position});
}

void Input::InjectKey(KeyCode key, bool down) {
  // Count is no real key and has no slot in the key arrays, so it is dropped here and answered
  // with false by the queries.
  if (key == KeyCode::Count) return;
  Instance()._pendingKeys.push_back({key, down});
}

// Both events normally arrive in one delivery: GetKeyDown and GetKeyUp are then true for that
// frame, while GetKey is already false.
void Input::InjectBack() {
  InjectKey(KeyCode::Escape, true);
  InjectKey(KeyCode::Escape, false);
}

const std::vector<PointerEvent>& Input::pointerEvents() {
  return Instance()._framePointers;
}
bool Input::GetKey(KeyCode key) {
  return key != KeyCode::Count && Instance()._keyHeld[Index(key)];
}
bool Input::GetKeyDown(KeyCode key) {
  return key != KeyCode::Count && Instance()._keyDown[Index(key)];
}
bool Input::GetKeyUp(KeyCode key) {
  return key != KeyCode::Count && Instance()._keyUp[Index(key)];
}

// Opposite keys cancel to 0. The result is not normalised: D with W gives (1, 1), about 1.41 long.
glm::vec2 Input::MoveAxis() {
  auto held = [](KeyCode a, KeyCode b) { return GetKey(a) || GetKey(b) ? 1.0f : 0.0f; };
  return {held(KeyCode::D, KeyCode::RightArrow) - held(KeyCode::A, KeyCode::LeftArrow),
          held(KeyCode::W, KeyCode::UpArrow) - held(KeyCode::S, KeyCode::DownArrow)};
}

bool Input::IsPointerDown(int32_t pointerId) {
  const auto& held = Instance()._held;
  return std::any_of(held.begin(), held.end(), [&](const Held& h) { return h.pointerId == pointerId; });
}

glm::vec2 Input::PointerPosition(int32_t pointerId) {
  for (const Held& h : Instance()._held)
    if (h.pointerId == pointerId) return h.position;
  return glm::vec2(0.0f);
}

void Input::OnPhase(FramePhase phase) {
  if (phase == FramePhase::Input) Deliver();
}

void Input::Deliver() {
  _framePointers = std::move(_pendingPointers);
  _pendingPointers.clear();
  for (const PointerEvent& e : _framePointers) {
    auto it =
        std::find_if(_held.begin(), _held.end(), [&](const Held& h) { return h.pointerId == e.pointerId; });
    if (e.phase == PointerPhase::Up) {
      // A released pointer is forgotten at once, so PointerPosition gives zero in that frame; its
      // last position remains in pointerEvents.
      if (it != _held.end()) _held.erase(it);
    } else if (it != _held.end()) {
      it->position = e.position;
    } else if (e.phase == PointerPhase::Down) {
      // Only a Down starts tracking, so movement of a pointer that is not pressed never makes it
      // held.
      _held.push_back({e.pointerId, e.position});
    }
  }

  _keyDown.fill(false);
  _keyUp.fill(false);
  // In order, so a press and release within one frame still counts as a press.
  for (const KeyEvent& e : _pendingKeys) {
    const size_t i = Index(e.key);
    // A repeated down for a held key is not a new press.
    if (e.down && !_keyHeld[i]) _keyDown[i] = true;
    if (!e.down && _keyHeld[i]) _keyUp[i] = true;
    _keyHeld[i] = e.down;
  }
  _pendingKeys.clear();
}

}  // namespace engine
