#include "engine/routine/DelayedCalls.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

DelayedCalls::DelayedCalls() : _engine(Engine::Current()) {
  // Services run in creation order: making the scheduler first puts routines before these calls.
  _engine.Service<RoutineScheduler>();
}

DelayedCalls::Id DelayedCalls::CallAfterFrames(const Component* owner, int frames,
                                               std::function<void()> call) {
  if (frames < 1)
    throw std::invalid_argument("DelayedCalls: a call needs at least one frame, not " +
                                std::to_string(frames));
  if (!call) throw std::invalid_argument("DelayedCalls: empty function");
  _calls.push_back({++_nextId, owner, _engine.clock().frameCount + frames, std::move(call)});
  return _nextId;
}

void DelayedCalls::Cancel(Id id) {
  std::erase_if(_calls, [id](const Call& c) { return c.id == id; });
  if (_batch)
    for (Call& c : *_batch)
      if (c.id == id) c.cancelled = true;
}

void DelayedCalls::CancelAll(const Component* owner) {
  if (!owner) return;
  std::erase_if(_calls, [owner](const Call& c) { return c.owner == owner; });
  if (_batch)
    for (Call& c : *_batch)
      if (c.owner == owner) c.cancelled = true;
}

void DelayedCalls::OnPhase(FramePhase phase) {
  if (phase != FramePhase::AfterUpdate || _calls.empty()) return;
  const int64_t frame = _engine.clock().frameCount;
  // Due calls leave the list before any of them runs, so a call may add, cancel or destroy freely; one
  // cancelled by an earlier call in this batch is skipped.
  std::vector<Call> due;
  std::erase_if(_calls, [&](Call& c) {
    if (c.dueFrame > frame) return false;
    due.push_back(std::move(c));
    return true;
  });
  _batch = &due;
  for (Call& call : due)
    if (!call.cancelled) _engine.Guarded([&] { call.function(); });
  _batch = nullptr;
}

}  // namespace engine
