#pragma once

#include <cstdint>

#include "engine/input/InputEvent.h"

namespace engine {

// Hears every input event as a frame takes it in (an input recording). Pointer positions are in
// ReferenceCanvas units.
class IInputListener {
 public:
  virtual ~IInputListener() = default;
  virtual void OnInputEvent(int64_t frame, const InputEvent& event) = 0;
};

}  // namespace engine
