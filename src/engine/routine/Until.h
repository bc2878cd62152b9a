#pragma once

#include <functional>
#include <utility>

#include "engine/routine/Routine.h"

namespace engine {

// co_await Until{pred}: goes straight on when pred already holds; otherwise resumes in the AfterUpdate phase
// of the first later frame in which pred holds (checked once per frame, after component Update).
struct Until {
  std::function<bool()> predicate;

  bool await_ready() const { return predicate(); }
  void await_suspend(Routine::Handle routine) {
    routine.promise().wait = Routine::Wait::Until;
    routine.promise().until = std::move(predicate);
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
