/*
 * Passes sole ownership of a coroutine frame along, emptying the source so that only one holder
 * destroys it.
 */
#include "engine/routine/Routine.h"

#include <utility>

namespace engine {

Routine::Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    // Overwriting the handle would leak this frame.
    if (_handle) _handle.destroy();
    _handle = std::exchange(other._handle, {});
  }
  return *this;
}

Routine::~Routine() {
  if (_handle) _handle.destroy();
}

Routine::Handle Routine::Release() {
  return std::exchange(_handle, {});
}

}  // namespace engine
