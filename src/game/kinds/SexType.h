#pragma once

#include <cstdint>
#include <string>

namespace Game {

enum class SexType : int32_t {
  None = 0,
  Male = 1,
  Female = 2,
};

std::string SexTypeName(SexType type);
// Makes the names known to content. Idempotent.
void RegisterSexType();

}  // namespace Game
