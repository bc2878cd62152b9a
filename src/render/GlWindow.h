#pragma once

#include <string>

#include <glm/glm.hpp>

struct SDL_Window;

namespace render {

// The game's SDL window with an OpenGL 3.3 core context. Portrait by default, resizable, F11 toggles
// full screen. Vsync is off: the backend paces frames itself.
class GlWindow {
 public:
  GlWindow() = default;
  ~GlWindow();
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;

  // Starts SDL video. False (with SDL's reason) when there is no display to open a window on.
  static bool InitVideo(std::string& whyNot);

  // Opens the window and its context; false with a reason when the driver cannot give OpenGL 3.3 core.
  // `depth` gives the window's own buffer a depth buffer, to draw the scene straight into it.
  bool Open(const std::string& title, int width, int height, bool depth, std::string& whyNot);
  void Close();
  bool isOpen() const { return _window != nullptr; }
  bool hasDepth() const { return _hasDepth; }
  SDL_Window* sdlWindow() const { return _window; }

  void ToggleFullscreen();
  // Asks for a new size of the drawable area in window coordinates; DrawableSize follows once the display
  // has applied it.
  void SetSize(int width, int height);
  // Size of the drawable area in pixels (what GL renders to).
  glm::ivec2 DrawableSize() const;
  // Size in window coordinates (what mouse events are in).
  glm::ivec2 WindowSize() const;
  // Waits until everything asked of GL is drawn. Mesa's software renderer draws a frame only when it is
  // flushed: without this the swap would carry the frame's drawing, and its uneven cost with it.
  void FinishDrawing();
  void Swap();

 private:
  SDL_Window* _window = nullptr;
  void* _context = nullptr;
  bool _fullscreen = false;
  bool _hasDepth = false;
};

}  // namespace render
