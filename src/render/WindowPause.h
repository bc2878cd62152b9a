#pragma once

struct SDL_WindowEvent;

namespace engine {
class Engine;
}

namespace render {

// The app's pause as the window tells it: a window hidden, minimised or losing the focus pauses the app,
// shown, restored or focused again resumes it, and the engine's components hear it (OnApplicationPause).
// The app shell counts a resume after a long pause as a new activation. One change is told once: a window
// being minimised also loses the focus, and that is one pause.
class WindowPause {
 public:
  void Handle(const SDL_WindowEvent& event, engine::Engine& engine);
  bool paused() const { return _paused; }

 private:
  bool _paused = false;
};

}  // namespace render
