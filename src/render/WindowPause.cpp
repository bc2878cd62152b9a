/*
 * Reduces SDL window events to a wanted pause state and calls the engine only when that differs
 * from the state kept.
 */
#include "render/WindowPause.h"

#include <SDL.h>

#include "engine/core/Engine.h"

namespace render {

void WindowPause::Handle(const SDL_WindowEvent& event, engine::Engine& engine) {
  bool paused = _paused;
  switch (event.event) {
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      paused = true;
      break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      paused = false;
      break;
    default:
      return;
  }
  // Restored then focus gained: the first resumes the engine, the second stops here.
  if (paused == _paused) return;
  // Stored before the call, so paused() already gives the new state while the engine reacts.
  _paused = paused;
  engine.SetApplicationPaused(paused);
}

}  // namespace render
