#pragma once

#include "engine/routine/Routine.h"

namespace engine {

// co_await EndOfFrame{}: resumes in the next EndOfFrame phase, after rendering: the same frame's when
// suspended before it, the next frame's when suspended in it (or between frames, the coming frame's).
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle routine) const noexcept {
    routine.promise().wait = Routine::Wait::EndOfFrame;
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
