#pragma once

#include <cstdint>
#include <string_view>

namespace Game {

// The kinds of places. The value names are spelled into the stored keys (Hotel2Room3), so they never
// change.
enum class EntityType : int32_t {
  None = 0,
  Reception = 1,
  Equipment = 2,
  Room = 3,
  Cleaner = 4,
  Utility = 5,
  Area = 6,
  Elevator = 7,
};

// The value's name ("Room"); throws std::invalid_argument for a value that has none.
std::string_view EntityTypeName(EntityType type);

}  // namespace Game
