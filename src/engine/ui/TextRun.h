#pragma once

#include <string>

namespace engine::ui {

// A piece of a label: characters, or an inline sprite from a `<sprite=...>` tag.
struct TextRun {
  enum class Kind { Text, Sprite };

  Kind kind = Kind::Text;
  std::string text;    // Text: the characters
  std::string sprite;  // Sprite: the sprite sheet named in the tag ("CashIcon"); empty for the default one
  int index = 0;       // Sprite: the sprite's index in the sheet
  std::string name;    // Sprite: picked by name instead (<sprite name="Star">); empty otherwise

  bool operator==(const TextRun&) const = default;
};

}  // namespace engine::ui
