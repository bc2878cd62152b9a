#pragma once

#include <coroutine>
#include <exception>
#include <functional>

namespace engine {

// A routine: a coroutine that runs over several frames, started by a RoutineRunner and resumed by the
// RoutineScheduler. Write one as a function returning Routine that co_awaits NextFrame{}, Seconds{t},
// EndOfFrame{} or Until{pred}. Lambda routines must not capture by reference anything that dies before
// the routine does (the coroutine outlives the lambda's call).
//
// A Routine owns its coroutine until a runner takes it; one that is never started is simply destroyed.
class Routine {
 public:
  enum class Wait { NextFrame, Seconds, EndOfFrame, Until };

  struct promise_type {
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    // Suspended at first: the runner runs the first step when it starts the routine.
    std::suspend_always initial_suspend() noexcept { return {}; }
    // Kept alive when done, so the scheduler is the one that destroys the frame.
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    // What the routine waits for, set by the awaitable it is suspended on.
    Wait wait = Wait::NextFrame;
    double seconds = 0.0;
    std::function<bool()> until;
    std::exception_ptr error;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept;
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool valid() const { return static_cast<bool>(_handle); }
  // Hands the coroutine over (the scheduler owns it from then on).
  Handle Release();

 private:
  explicit Routine(Handle handle) : _handle(handle) {}
  Handle _handle;
};

}  // namespace engine

// The awaitables, so that including Routine.h is enough to write one.
#include "engine/routine/EndOfFrame.h"
#include "engine/routine/NextFrame.h"
#include "engine/routine/Seconds.h"
#include "engine/routine/Until.h"
