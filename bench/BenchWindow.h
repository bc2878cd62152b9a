#pragma once

#ifdef GYMKEEPER_HAS_WINDOW

#include <memory>
#include <string>

#include "render/WindowBackend.h"

namespace bench {

// One window for the whole benchmark run: SDL and the GL context are set up once, and ImGui's context lives
// in it. Opened at a phone's 1080x1920, so it has the depth to draw that size straight into the window;
// benchmarks resize it or draw offscreen at a size of their own. Null (with the reason) when there is no
// display.
inline render::WindowBackend* Window(std::string& whyNot) {
  static std::unique_ptr<render::WindowBackend> backend = render::WindowBackend::Open(whyNot, 1080, 1920);
  return backend.get();
}

}  // namespace bench

#endif
