/*
 * Maps keys to their recorded names and back by searching one small table in both directions.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <utility>

namespace engine {
namespace {

// The size is tied to KeyCode::Count: a row too many fails to compile, but a key added without its
// row compiles and has no name.
constexpr std::array<std::pair<KeyCode, std::string_view>, static_cast<size_t>(KeyCode::Count)> kNames = {{
    {KeyCode::W, "W"},
    {KeyCode::A, "A"},
    {KeyCode::S, "S"},
    {KeyCode::D, "D"},
    {KeyCode::UpArrow, "Up"},
    {KeyCode::DownArrow, "Down"},
    {KeyCode::LeftArrow, "Left"},
    {KeyCode::RightArrow, "Right"},
    {KeyCode::Escape, "Escape"},
    {KeyCode::F11, "F11"},
}};

}  // namespace

std::string_view KeyNames::Of(KeyCode key) {
  for (const auto& [code, name] : kNames)
    if (code == key) return name;
  return "";
}

std::optional<KeyCode> KeyNames::Find(std::string_view name) {
  for (const auto& [code, known] : kNames)
    if (known == name) return code;
  return std::nullopt;
}

}  // namespace engine
