#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The keys the game reads: walking with W A S D or the arrows, Escape as "back", F11 for the window.
enum class KeyCode { W, A, S, D, UpArrow, DownArrow, LeftArrow, RightArrow, Escape, F11, Count };

// Keys by the names SDL gives their scancodes ("W", "Up", "Escape", "F11"), as input recordings write them.
class KeyNames {
 public:
  static std::string_view Of(KeyCode key);
  // The key of that exact name, or none.
  static std::optional<KeyCode> Find(std::string_view name);
};

}  // namespace engine
