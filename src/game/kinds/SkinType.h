#pragma once

#include <cstdint>
#include <string>

namespace Game {

// A character's body model: build and clothes.
enum class SkinType : int32_t {
  Skinny = 0,
  Fat = 1,
  Muscular = 2,
  Office = 3,
  Naked = 4,
};

std::string SkinTypeName(SkinType type);
// Makes the names known to content. Idempotent.
void RegisterSkinType();

}  // namespace Game
