#pragma once

#include <cstdint>

namespace engine {

// Names a started routine. A default handle, or the handle of a routine that has ended, names nothing.
struct RoutineHandle {
  uint64_t id = 0;

  explicit operator bool() const { return id != 0; }
  friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

}  // namespace engine
