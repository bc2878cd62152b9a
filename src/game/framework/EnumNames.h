#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

namespace Game {

// The names of an enum's values, written once and used both to register the enum with content and to
// print a value. Keep the list in a function-local static (its backing array then lives as long).
template <class E>
using EnumNameList = std::initializer_list<std::pair<std::string, E>>;

// The value's name in the list, or its number for a value that has none.
template <class E>
std::string EnumName(const EnumNameList<E>& names, E value) {
  for (const auto& [name, entry] : names)
    if (entry == value) return name;
  return std::to_string(static_cast<int64_t>(value));
}

}  // namespace Game
