#pragma once

#include <cstdint>

namespace Game {

// What the player can carry; only towels are ever carried. Stored in the saved game by value.
enum class InventoryType : int32_t {
  None = 0,
  ToiletPaper = 1,
  Towel = 2,
};

}  // namespace Game
