#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/EngineService.h"

namespace engine {

enum class PointerPhase { Down, Move, Up };

// One pointer sample. Positions are screen pixels with the origin at the bottom left (like
// Camera::WorldToScreenPoint). The mouse is pointer 0; touches carry their own ids from 1 up.
struct PointerEvent {
  int32_t pointerId = 0;
  PointerPhase phase = PointerPhase::Down;
  glm::vec2 position{0.0f};
};

// The keys the game reads: walking with W A S D or the arrows, and Escape as "back".
enum class KeyCode { W, A, S, D, UpArrow, DownArrow, LeftArrow, RightArrow, Escape, Count };

// The engine's input facade. The window backend (or a test) injects events at any time; they queue up and
// are delivered together at the start of the next frame (FramePhase::Input), so everything in a frame sees
// the same input. The UI event system reads this frame's pointer events in FramePhase::Pointer.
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
  // A back press (Escape down and up within one frame), as a phone's back button gives it.
  static void InjectBack();

  // ---- this frame ----
  // The pointer events delivered this frame, in the order they happened.
  static const std::vector<PointerEvent>& pointerEvents();
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  // True in the frame the player asked to go back (Escape).
  static bool GetBackDown() { return GetKeyDown(KeyCode::Escape); }
  // Walking direction from W A S D and the arrows: x right, y up (forward), each -1, 0 or 1.
  static glm::vec2 MoveAxis();
  // Pointers held down now, and where each one is.
  static bool IsPointerDown(int32_t pointerId);
  static glm::vec2 PointerPosition(int32_t pointerId);

  void OnPhase(FramePhase phase) override;

 private:
  struct KeyEvent {
    KeyCode key;
    bool down;
  };
  struct Held {
    int32_t pointerId;
    glm::vec2 position;
  };
  static constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);

  void Deliver();

  std::vector<PointerEvent> _pendingPointers;
  std::vector<KeyEvent> _pendingKeys;
  std::vector<PointerEvent> _framePointers;
  std::vector<Held> _held;
  std::array<bool, kKeys> _keyHeld{};
  std::array<bool, kKeys> _keyDown{};
  std::array<bool, kKeys> _keyUp{};
};

}  // namespace engine
