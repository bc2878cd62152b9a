#pragma once

#include <cstdint>
#include <string>

namespace Game {

// What a post-workout room offers.
enum class PostWorkoutRoomType : int32_t {
  None = 0,
  WC = 1,
  Shower = 2,
  Dress = 3,
};

std::string PostWorkoutRoomTypeName(PostWorkoutRoomType type);
// Makes the names known to content. Idempotent.
void RegisterPostWorkoutRoomType();

}  // namespace Game
