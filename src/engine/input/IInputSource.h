#pragma once

#include <cstdint>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

// Supplies a frame's input in place of the live devices (a replay). Pointer positions are in
// ReferenceCanvas units.
class IInputSource {
 public:
  virtual ~IInputSource() = default;
  // Appends the events of that frame, in order.
  virtual void TakeFrame(int64_t frame, std::vector<InputEvent>& events) = 0;
};

}  // namespace engine
