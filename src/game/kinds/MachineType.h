#pragma once

#include <cstdint>
#include <string>

namespace Game {

// The equipment of a workout room.
enum class MachineType : int32_t {
  None = 0,
  Bench = 1,
  Run = 2,
  Curl = 3,
  Cycle = 4,
  LegPress = 5,
  Freestyle = 6,
};

std::string MachineTypeName(MachineType type);
// Makes the names known to content. Idempotent.
void RegisterMachineType();

}  // namespace Game
