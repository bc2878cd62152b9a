#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/EngineService.h"

namespace engine {

class Component;
class Engine;

// Frame-delayed calls: a function run in the AfterUpdate phase a number of frames from now, after the
// routines of that frame and before the tweens. A call with an owner is dropped when the owner is destroyed.
// Calls that come due in the same frame run in the order they were made.
class DelayedCalls : public EngineService {
 public:
  using Id = uint64_t;

  DelayedCalls();

  // frames >= 1; 1 is the next frame (whichever phase, or between frames, the call is made from).
  Id CallAfterFrames(const Component* owner, int frames, std::function<void()> call);
  Id CallNextFrame(const Component* owner, std::function<void()> call) {
    return CallAfterFrames(owner, 1, std::move(call));
  }
  // A call that has not run yet does not run; otherwise nothing happens.
  void Cancel(Id id);
  void CancelAll(const Component* owner);
  size_t pendingCount() const { return _calls.size(); }

  void OnPhase(FramePhase phase) override;
  void OnComponentDestroyed(Component& component) override { CancelAll(&component); }

 private:
  struct Call {
    Id id;
    const Component* owner;
    int64_t dueFrame;
    std::function<void()> function;
    bool cancelled = false;
  };

  Engine& _engine;
  std::vector<Call> _calls;
  std::vector<Call>* _batch = nullptr;  // the calls being run, taken out of _calls
  Id _nextId = 0;
};

}  // namespace engine
