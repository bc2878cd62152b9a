#pragma once

#ifdef GYMKEEPER_HAS_WINDOW

#include <memory>
#include <string>

#include "render/WindowBackend.h"

namespace bench {

// One window for the whole benchmark run, at the game's own window size: SDL and the GL context are set up
// once, and ImGui's context lives in it. Null (with the reason) when there is no display.
inline render::WindowBackend* Window(std::string& whyNot) {
  static std::unique_ptr<render::WindowBackend> backend = render::WindowBackend::Open(whyNot);
  return backend.get();
}

}  // namespace bench

#endif
