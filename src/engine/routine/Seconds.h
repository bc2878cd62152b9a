#pragma once

#include "engine/routine/Routine.h"

namespace engine {

// co_await Seconds{t}: resumes in the AfterUpdate phase of the first later frame by which t seconds of game
// time (the frames' deltaTime) have passed since the routine suspended. t <= 0 waits one frame.
struct Seconds {
  float seconds = 0.0f;

  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle routine) const noexcept {
    routine.promise().wait = Routine::Wait::Seconds;
    routine.promise().seconds = seconds;
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
