#pragma once

#include <functional>

namespace render {

// Runs a windowed run's frames. On the desktop it is a plain loop on this thread. In the browser each
// frame is one of the page's animation frames, so the browser paces them and the page stays responsive;
// Run then never returns to its caller (the page's event loop takes over), and whatever the frames use
// must live on the heap.
class FrameLoop {
 public:
  // One frame; false ends the run.
  using Frame = std::function<bool()>;

  static void Run(Frame frame);
  // True where the host shows frames at its own pace (the browser's animation frames): a wait of our own
  // between frames would only lose time.
  static bool PacedByHost();
};

}  // namespace render
