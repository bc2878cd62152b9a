/*
 * Owns one SDL window and its GL context. InitVideo comes before Open, because SDL takes GL
 * attributes only once video is up. Open makes the window, then the context, then checks the
 * version it got; a failure at any step leaves both pointers null and a reason in whyNot. The size
 * and swap methods hand the window straight to SDL, so they need an open one.
 */
#include "render/GlWindow.h"

#include <SDL.h>

#include <cstdlib>

#include "render/GlApi.h"

namespace render {

namespace {
#ifdef __EMSCRIPTEN__
// The page's canvas is always there to draw on, with WebGL 2 (OpenGL ES 3.0) behind it.
constexpr bool kNeedsDisplayServer = false;
constexpr int kContextProfile = SDL_GL_CONTEXT_PROFILE_ES;
#else
constexpr bool kNeedsDisplayServer = true;
constexpr int kContextProfile = SDL_GL_CONTEXT_PROFILE_CORE;
#endif
}  // namespace

GlWindow::~GlWindow() {
  Close();
}

void GlWindow::Close() {
  // The context goes before the window it was made for. Nulling both lets Close run again, as the
  // destructor does after a failed Open.
  if (_context) SDL_GL_DeleteContext(_context);
  if (_window) SDL_DestroyWindow(_window);
  _context = nullptr;
  _window = nullptr;
}

bool GlWindow::InitVideo(std::string& whyNot) {
  // An idle game keeps earning while it is in the background: never minimise or pause on focus loss.
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  // Stops SDL from turning mouse input into touches and touches into mouse input, so one press
  // arrives once.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // SDL would fall back to its invisible offscreen driver; without a display the game runs headless
  // instead, unless a video driver is asked for by name.
  const bool driverChosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
  if (kNeedsDisplayServer && !driverChosen && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    whyNot = "neither DISPLAY nor WAYLAND_DISPLAY is set";
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    whyNot = SDL_GetError();
    return false;
  }
  const std::string driver = SDL_GetCurrentVideoDriver();
  // SDL may still settle on a driver that shows nothing although a display variable is set. Video
  // is shut down again, so this ends like any other failure.
  if (!driverChosen && (driver == "offscreen" || driver == "dummy")) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    whyNot = "no display server answered";
    return false;
  }
  return true;
}

bool GlWindow::Open(const std::string& title, int width, int height, bool depth, std::string& whyNot) {
  // Attributes count only for windows and contexts created after them.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, GlApi::kMajorVersion);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, GlApi::kMinorVersion);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, kContextProfile);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depth ? 24 : 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  _window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!_window) {
    whyNot = SDL_GetError();
    return false;
  }
  _context = SDL_GL_CreateContext(_window);
  if (!_context) {
    whyNot = SDL_GetError();
    Close();
    return false;
  }
  // Compares major * 10 + minor, so the desktop needs at least 33 and the browser 30.
  if (GlApi::ContextVersion() < GlApi::kMajorVersion * 10 + GlApi::kMinorVersion) {
    whyNot = GlApi::kEmbedded ? "WebGL 2 is not available" : "OpenGL 3.3 is not available";
    Close();
    return false;
  }
  // The depth size set above is a request; _hasDepth records what the context really got.
  int depthBits = 0;
  SDL_GL_GetAttribute(SDL_GL_DEPTH_SIZE, &depthBits);
  _hasDepth = depthBits > 0;
  SDL_GL_SetSwapInterval(0);
  return true;
}

void GlWindow::ToggleFullscreen() {
  _fullscreen = !_fullscreen;
  // Desktop full screen keeps the screen's current resolution instead of switching modes; 0
  // returns to a window.
  SDL_SetWindowFullscreen(_window, _fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void GlWindow::SetSize(int width, int height) {
  SDL_SetWindowSize(_window, width, height);
}

glm::ivec2 GlWindow::DrawableSize() const {
  int w = 0;
  int h = 0;
  SDL_GL_GetDrawableSize(_window, &w, &h);
  return {w, h};
}

glm::ivec2 GlWindow::WindowSize() const {
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(_window, &w, &h);
  return {w, h};
}

void GlWindow::FinishDrawing() {
  glFinish();
}

void GlWindow::Swap() {
  SDL_GL_SwapWindow(_window);
}

}  // namespace render
