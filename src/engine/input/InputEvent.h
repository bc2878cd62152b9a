#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/input/KeyCode.h"

namespace engine {

enum class PointerPhase { Down, Move, Up };

// One pointer sample. Positions are screen pixels with the origin at the bottom left (like
// Camera::WorldToScreenPoint). The mouse is pointer 0; touches carry their own ids from 1 up.
struct PointerEvent {
  int32_t pointerId = 0;
  PointerPhase phase = PointerPhase::Down;
  glm::vec2 position{0.0f};
  bool operator==(const PointerEvent&) const = default;

  // "down", "move", "up", as input recordings write the phases.
  static std::string_view PhaseName(PointerPhase phase) {
    return phase == PointerPhase::Down ? "down" : phase == PointerPhase::Move ? "move" : "up";
  }
  static std::optional<PointerPhase> FindPhase(std::string_view name) {
    for (PointerPhase phase : {PointerPhase::Down, PointerPhase::Move, PointerPhase::Up})
      if (PhaseName(phase) == name) return phase;
    return std::nullopt;
  }
};

// One entry of the input queue: a pointer sample, a key going down or up, or a back press.
struct InputEvent {
  enum class Kind { Pointer, Key, Back };

  Kind kind = Kind::Back;
  PointerEvent pointer;          // Pointer only
  KeyCode key = KeyCode::Count;  // Key only
  bool down = false;             // Key only

  static InputEvent Pointer(const PointerEvent& pointer) {
    return {Kind::Pointer, pointer, KeyCode::Count, false};
  }
  static InputEvent Key(KeyCode key, bool down) { return {Kind::Key, {}, key, down}; }
  static InputEvent Back() { return {}; }
  bool operator==(const InputEvent&) const = default;
};

}  // namespace engine
