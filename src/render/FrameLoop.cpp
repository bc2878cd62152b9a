/*
 * Calls the frame function back to back until it returns false.
 */
#include "render/FrameLoop.h"

namespace render {

void FrameLoop::Run(Frame frame) {
  while (frame()) {
  }
}

bool FrameLoop::PacedByHost() {
  return false;
}

}  // namespace render
