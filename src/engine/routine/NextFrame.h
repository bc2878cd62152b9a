#pragma once

#include "engine/routine/Routine.h"

namespace engine {

// co_await NextFrame{}: resumes in the AfterUpdate phase of the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle routine) const noexcept {
    routine.promise().wait = Routine::Wait::NextFrame;
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
