#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/EngineService.h"
#include "engine/input/InputEvent.h"

namespace engine {

class IInputListener;
class IInputSource;

// The engine's input facade and its one queue. The window backend (or a test) injects events at any
// time; they queue up and are delivered together, in the order they came, at the start of the next frame
// (FramePhase::Input), so everything in a frame sees the same input. The UI event system reads this
// frame's pointer events in FramePhase::Pointer.
// As a frame takes its events in, each pointer position passes through ReferenceCanvas units (and is
// rounded there), and a listener, when set, hears every event with the frame number. A source, when set,
// replaces the live input for good: injected events are dropped and the frame takes the source's events.
// Either way the frame sees the same values, so a recorded run and its replay see identical input.
class Input : public EngineService {
 public:
  // The current engine's input.
  static Input& Instance();

  // ---- injection (window backend, tests) ----
  static void InjectPointer(int32_t pointerId, PointerPhase phase, const glm::vec2& position);
  static void InjectPointerDown(int32_t pointerId, const glm::vec2& position) {
    InjectPointer(pointerId, PointerPhase::Down, position);
  }
  static void InjectPointerMove(int32_t pointerId, const glm::vec2& position) {
    InjectPointer(pointerId, PointerPhase::Move, position);
  }
  static void InjectPointerUp(int32_t pointerId, const glm::vec2& position) {
    InjectPointer(pointerId, PointerPhase::Up, position);
  }
  static void InjectKey(KeyCode key, bool down);
  // A phone's back button: a press that counts in GetBackDown for one frame, held by no key.
  static void InjectBack();

  // Not owned; null to stop. The listener and the source must outlive their use by this engine.
  static void SetListener(IInputListener* listener);
  static void SetSource(IInputSource* source);

  // ---- this frame ----
  // The pointer events delivered this frame, in the order they happened.
  static const std::vector<PointerEvent>& pointerEvents();
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  // True in the frame the player asked to go back (Escape or the back button).
  static bool GetBackDown() { return GetKeyDown(KeyCode::Escape) || Instance()._backDown; }
  // Walking direction from W A S D and the arrows: x right, y up (forward), each -1, 0 or 1.
  static glm::vec2 MoveAxis();
  // Pointers held down now, and where each one is.
  static bool IsPointerDown(int32_t pointerId);
  static glm::vec2 PointerPosition(int32_t pointerId);

  void OnPhase(FramePhase phase) override;

 private:
  static constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);

  void Deliver();
  void ApplyPointer(const PointerEvent& event);
  void ApplyKey(KeyCode key, bool down);

  std::vector<InputEvent> _pending;
  IInputListener* _listener = nullptr;
  IInputSource* _source = nullptr;
  std::vector<PointerEvent> _framePointers;
  // Where each held pointer is, by id: a replay may hold a great many down at once.
  std::unordered_map<int32_t, glm::vec2> _held;
  std::array<bool, kKeys> _keyHeld{};
  std::array<bool, kKeys> _keyDown{};
  std::array<bool, kKeys> _keyUp{};
  bool _backDown = false;
};

}  // namespace engine
