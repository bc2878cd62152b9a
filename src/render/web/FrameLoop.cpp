#include "render/FrameLoop.h"

#include <emscripten/emscripten.h>

#include <utility>

namespace render {

namespace {

FrameLoop::Frame& RunningFrame() {
  static FrameLoop::Frame frame;
  return frame;
}

void AnimationFrame(void*) {
  if (!RunningFrame()()) emscripten_cancel_main_loop();
}

}  // namespace

void FrameLoop::Run(Frame frame) {
  RunningFrame() = std::move(frame);
  // Throws to the browser at once (simulate_infinite_loop): nothing after this call runs, as after a
  // desktop loop that never ends. The page's animation frames call the frame from here on.
  emscripten_set_main_loop_arg(&AnimationFrame, nullptr, 0, 1);
}

bool FrameLoop::PacedByHost() {
  return true;
}

}  // namespace render
