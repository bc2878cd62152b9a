/*
 * Runs coroutines step by step from the engine's frame phases. Start takes the frame out of the
 * Routine and resumes it at once; after that each pass picks the entries whose wait is over and
 * hands them to Resume, which records when they suspended again or destroys them. Coroutine code
 * can call back into the scheduler, so every walk over the entries raises _depth, and ended
 * entries keep their slot until the outermost Leave drops them.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/routine/RoutineRunner.h"

namespace engine {

namespace {
// Frame times are floats summed in double; without a little slack Seconds{0.3} at dt 0.1 would wait a frame
// more than it should.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

RoutineScheduler::RoutineScheduler() : _engine(Engine::Current()) {}

RoutineScheduler::~RoutineScheduler() {
  // Never lowered, so a Stop called by a dying coroutine's locals cannot erase entries under this
  // loop.
  ++_depth;
  for (auto& entry : _entries)
    if (entry->coroutine) std::exchange(entry->coroutine, {}).destroy();
}

RoutineHandle RoutineScheduler::Start(RoutineRunner& owner, Routine routine) {
  if (!routine.valid()) throw std::invalid_argument("RoutineRunner::StartRoutine: empty routine");
  if (!owner.isActiveAndEnabled()) {
    throw std::logic_error("RoutineRunner on '" + owner.node().Path() +
                           "' cannot start a routine: it is inactive or disabled");
  }
  auto entry = std::make_unique<Entry>();
  entry->id = ++_nextId;
  entry->owner = &owner;
  entry->coroutine = routine.Release();
  Entry& started = *entry;
  _entries.push_back(std::move(entry));
  // Without this, a Stop made inside the first step could free the entry that started refers to.
  ++_depth;
  Resume(started);
  // Read before Leave, which may free the entry. A null coroutine means the first step was also
  // the last, so the handle gets id 0.
  const RoutineHandle handle{started.coroutine ? started.id : 0};
  Leave();
  return handle;
}

void RoutineScheduler::Stop(const RoutineRunner& owner, RoutineHandle handle) {
  ++_depth;
  if (Entry* entry = Find(owner, handle)) StopEntry(*entry);
  Leave();
}

void RoutineScheduler::StopAll(const RoutineRunner& owner) {
  ++_depth;
  // Index loop: a destroyed coroutine's locals may start routines elsewhere.
  for (size_t i = 0; i < _entries.size(); ++i)
    if (_entries[i]->owner == &owner) StopEntry(*_entries[i]);
  Leave();
}

bool RoutineScheduler::IsRunning(const RoutineRunner& owner, RoutineHandle handle) const {
  return Find(owner, handle) != nullptr;
}

size_t RoutineScheduler::runningCount() const {
  return static_cast<size_t>(
      std::count_if(_entries.begin(), _entries.end(), [](auto& e) { return e->coroutine && !e->stopped; }));
}

void RoutineScheduler::OnPhase(FramePhase phase) {
  if (phase == FramePhase::AfterUpdate)
    RunAfterUpdate();
  else if (phase == FramePhase::EndOfFrame)
    RunEndOfFrame();
}

void RoutineScheduler::OnComponentDisabled(Component& component) {
  if (_entries.empty()) return;
  if (auto* runner = dynamic_cast<RoutineRunner*>(&component)) StopAll(*runner);
}

void RoutineScheduler::OnComponentDestroyed(Component& component) {
  OnComponentDisabled(component);
}

void RoutineScheduler::Resume(Entry& entry) {
  Routine::promise_type& promise = entry.coroutine.promise();
  // Drops the finished wait's predicate and its captures before the step can set a new one.
  promise.until = nullptr;
  entry.running = true;
  entry.coroutine.resume();
  entry.running = false;
  if (std::exception_ptr error = std::exchange(promise.error, nullptr)) {
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      _engine.ReportException(e);
    } catch (...) {
      _engine.ReportException(std::runtime_error("a routine threw something that is not a std::exception"));
    }
  }
  // An escaped exception also ends here: unhandled_exception only stores it, and the coroutine
  // then goes to its final suspend point, where done() is true.
  if (entry.stopped || entry.coroutine.done()) {
    DestroyCoroutine(entry);
    return;
  }
  const Engine::Clock& clock = _engine.clock();
  entry.suspendedFrame = clock.frameCount;
  entry.suspendedAt = clock.elapsed;
}

void RoutineScheduler::StopEntry(Entry& entry) {
  if (!entry.coroutine || entry.stopped) return;
  entry.stopped = true;
  // A running coroutine cannot be destroyed under its own feet; Resume does it when the step returns.
  if (!entry.running) DestroyCoroutine(entry);
}

void RoutineScheduler::DestroyCoroutine(Entry& entry) {
  entry.stopped = true;
  // The handle is cleared before destroy() runs the locals' destructors, so one that stops this
  // routine again finds nothing to destroy twice.
  if (entry.coroutine) std::exchange(entry.coroutine, {}).destroy();
}

bool RoutineScheduler::Ready(Entry& entry) {
  Routine::promise_type& promise = entry.coroutine.promise();
  switch (promise.wait) {
    case Routine::Wait::NextFrame:
      return true;
    case Routine::Wait::Seconds:
      // Suspended at 2.0, Seconds{0.5} is ready once elapsed reaches about 2.5. A zero or negative
      // time passes at once, so only the frame check in RunAfterUpdate makes it wait.
      return _engine.clock().elapsed - entry.suspendedAt + kTimeTolerance >= promise.seconds;
    case Routine::Wait::Until: {
      bool holds = false;
      try {
        holds = promise.until();
      } catch (const std::exception& e) {
        _engine.ReportException(e);
        StopEntry(entry);
      }
      return holds && !entry.stopped;
    }
    case Routine::Wait::EndOfFrame:
      // RunEndOfFrame resumes these without asking Ready.
      return false;
  }
  return false;
}

void RoutineScheduler::RunAfterUpdate() {
  ++_depth;
  const int64_t frame = _engine.clock().frameCount;
  // Routines started during the pass suspended in this frame and wait for a later one anyway.
  const size_t count = _entries.size();
  for (size_t i = 0; i < count; ++i) {
    Entry& entry = *_entries[i];
    // A routine suspended in frame 10 is passed over for the rest of frame 10 and first considered
    // in frame 11, whatever it waits for.
    if (!entry.coroutine || entry.stopped || entry.running || entry.suspendedFrame >= frame) continue;
    if (Ready(entry)) Resume(entry);
  }
  Leave();
}

void RoutineScheduler::RunEndOfFrame() {
  ++_depth;
  // One visit per routine: one that awaits EndOfFrame again, or starts in this pass, waits for the next
  // frame's.
  const size_t count = _entries.size();
  for (size_t i = 0; i < count; ++i) {
    Entry& entry = *_entries[i];
    if (!entry.coroutine || entry.stopped || entry.running) continue;
    // No frame check here, so a routine that suspended earlier in this frame resumes in it.
    if (entry.coroutine.promise().wait != Routine::Wait::EndOfFrame) continue;
    Resume(entry);
  }
  Leave();
}

void RoutineScheduler::Leave() {
  // A routine calling StopRoutine during a pass takes the depth from 1 to 2 and back to 1, so
  // nothing is erased and the pass's indexes stay good until its own Leave reaches 0.
  if (--_depth == 0) std::erase_if(_entries, [](const auto& e) { return !e->coroutine; });
}

RoutineScheduler::Entry* RoutineScheduler::Find(const RoutineRunner& owner, RoutineHandle handle) const {
  if (!handle) return nullptr;
  for (const auto& entry : _entries)
    if (entry->id == handle.id && entry->owner == &owner && entry->coroutine && !entry->stopped)
      return entry.get();
  return nullptr;
}

}  // namespace engine
