/*
 * Turns the events injected between frames into one frame's pointer, key and back state. The
 * inject methods only append to the pending queue; Deliver, run in the Input phase, takes that
 * queue or the source's events, passes each to the listener and then applies it. Frame lists and
 * key edges are rebuilt on each delivery, while held keys and pointers carry over until a release
 * arrives.
 */
#include "engine/input/Input.h"

#include "engine/core/Engine.h"
#include "engine/input/IInputListener.h"
#include "engine/input/IInputSource.h"
#include "engine/input/ReferenceCanvas.h"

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
  Instance()._pending.push_back(InputEvent::Pointer({pointerId, phase, position}));
}

void Input::InjectKey(KeyCode key, bool down) {
  if (key == KeyCode::Count) return;
  Instance()._pending.push_back(InputEvent::Key(key, down));
}

void Input::InjectBack() {
  Instance()._pending.push_back(InputEvent::Back());
}

void Input::SetListener(IInputListener* listener) {
  Instance()._listener = listener;
}

void Input::SetSource(IInputSource* source) {
  Instance()._source = source;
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

glm::vec2 Input::MoveAxis() {
  auto held = [](KeyCode a, KeyCode b) { return GetKey(a) || GetKey(b) ? 1.0f : 0.0f; };
  // Opposite keys cancel: D with A gives 1 - 1 = 0, while D with RightArrow still gives 1.
  return {held(KeyCode::D, KeyCode::RightArrow) - held(KeyCode::A, KeyCode::LeftArrow),
          held(KeyCode::W, KeyCode::UpArrow) - held(KeyCode::S, KeyCode::DownArrow)};
}

bool Input::IsPointerDown(int32_t pointerId) {
  return Instance()._held.contains(pointerId);
}

glm::vec2 Input::PointerPosition(int32_t pointerId) {
  const auto& held = Instance()._held;
  const auto found = held.find(pointerId);
  // A pointer that is not held reads as (0, 0), which is also a real corner position;
  // IsPointerDown tells the two apart.
  return found == held.end() ? glm::vec2(0.0f) : found->second;
}

void Input::OnPhase(FramePhase phase) {
  if (phase == FramePhase::Input) Deliver();
}

void Input::Deliver() {
  std::vector<InputEvent> events;
  const int64_t frame = Time::frameCount();
  if (_source != nullptr) {
    _source->TakeFrame(frame, events);
  } else {
    events = std::move(_pending);
    for (InputEvent& event : events)
      if (event.kind == InputEvent::Kind::Pointer)
        event.pointer.position = ReferenceCanvas::FromScreen(event.pointer.position);
  }
  // Empties the queue on both paths: after the move its content is unspecified, and under a source
  // this drops the live input.
  _pending.clear();

  _framePointers.clear();
  _keyDown.fill(false);
  _keyUp.fill(false);
  _backDown = false;
  // In order, so a press and release within one frame still counts as a press.
  for (const InputEvent& event : events) {
    // The listener runs before the event is applied and gets canvas units; the copy made below is
    // converted back to pixels for the game.
    if (_listener != nullptr) _listener->OnInputEvent(frame, event);
    switch (event.kind) {
      case InputEvent::Kind::Pointer: {
        PointerEvent onScreen = event.pointer;
        onScreen.position = ReferenceCanvas::ToScreen(onScreen.position);
        ApplyPointer(onScreen);
        break;
      }
      case InputEvent::Kind::Key:
        ApplyKey(event.key, event.down);
        break;
      case InputEvent::Kind::Back:
        _backDown = true;
        break;
    }
  }
}

// A Move of a pointer that is not held joins the frame's events but does not make it held; only
// Down does. A second Down just updates the position.
void Input::ApplyPointer(const PointerEvent& event) {
  _framePointers.push_back(event);
  const auto held = _held.find(event.pointerId);
  if (event.phase == PointerPhase::Up) {
    if (held != _held.end()) _held.erase(held);
  } else if (held != _held.end()) {
    held->second = event.position;
  } else if (event.phase == PointerPhase::Down) {
    _held.emplace(event.pointerId, event.position);
  }
}

void Input::ApplyKey(KeyCode key, bool down) {
  if (key == KeyCode::Count) return;
  const size_t i = Index(key);
  // An edge needs a change of state, so a repeated down while the key is held sets nothing.
  if (down && !_keyHeld[i]) _keyDown[i] = true;
  if (!down && _keyHeld[i]) _keyUp[i] = true;
  _keyHeld[i] = down;
}

}  // namespace engine
