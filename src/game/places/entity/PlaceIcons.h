#pragma once

#include <string_view>

#include "game/kinds/MachineType.h"
#include "game/kinds/PostWorkoutRoomType.h"

namespace Game {

// The sprite a price label shows beside its texts, of what is bought there: a workout room by its
// machine, a post-workout room by its cabins. The other places name theirs in their templates. Empty
// for None: the label keeps the sprite its template gave it.
struct PlaceIcons {
  static std::string_view ForMachine(MachineType type);
  static std::string_view ForPostWorkoutRoom(PostWorkoutRoomType type);
};

}  // namespace Game
