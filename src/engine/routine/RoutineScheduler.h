#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/EngineService.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

namespace engine {

class Engine;
class RoutineRunner;

// Owns every running routine and resumes them: in AfterUpdate (NextFrame, Seconds, Until) and in EndOfFrame,
// in start order. A routine belongs to its runner and is stopped (its coroutine destroyed, never resumed
// again) when the runner is disabled, goes inactive or is destroyed. Game code goes through RoutineRunner.
//
// Safe to re-enter: a routine may start routines, stop itself or others, or destroy nodes while it runs.
// A routine stopped while it is running finishes its current step up to the next co_await, then is
// destroyed without resuming. An exception escaping a routine ends it and goes to the engine log.
class RoutineScheduler : public EngineService {
 public:
  RoutineScheduler();
  ~RoutineScheduler() override;

  // Runs the routine's first step now, then keeps it until it ends or is stopped.
  RoutineHandle Start(RoutineRunner& owner, Routine routine);
  void Stop(const RoutineRunner& owner, RoutineHandle handle);
  void StopAll(const RoutineRunner& owner);
  bool IsRunning(const RoutineRunner& owner, RoutineHandle handle) const;
  // Routines that have not ended, all runners together.
  size_t runningCount() const;

  void OnPhase(FramePhase phase) override;
  void OnComponentDisabled(Component& component) override;
  void OnComponentDestroyed(Component& component) override;

 private:
  struct Entry {
    uint64_t id = 0;
    const RoutineRunner* owner = nullptr;
    Routine::Handle coroutine;  // null once ended or stopped
    bool running = false;       // resumed and somewhere on the call stack
    bool stopped = false;
    int64_t suspendedFrame = 0;
    double suspendedAt = 0.0;  // engine time when it suspended
  };

  void Resume(Entry& entry);
  void StopEntry(Entry& entry);
  void DestroyCoroutine(Entry& entry);
  bool Ready(Entry& entry);
  void RunAfterUpdate();
  void RunEndOfFrame();
  // Drops ended entries once no pass or resumption is on the call stack.
  void Leave();
  Entry* Find(const RoutineRunner& owner, RoutineHandle handle) const;

  Engine& _engine;
  std::vector<std::unique_ptr<Entry>> _entries;  // boxed so a reference survives starts during a pass
  uint64_t _nextId = 0;
  int _depth = 0;
};

}  // namespace engine
