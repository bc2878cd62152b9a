/*
 * Pins down when routines and delayed calls run within a frame and what ends them. A Rig builds a
 * small scene whose FramePlace records the latest Update or LateUpdate, and the routines write
 * that record into the log when they resume, so an expected log states both frame and phase.
 * Frames advance only through Run, which makes every resumption predictable. The ticking routines
 * instead count their steps and raise a flag when their coroutine frame is destroyed, which tells
 * a stopped routine from one that is merely waiting.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/EngineLog.h"
#include "engine/routine/DelayedCalls.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Component.h"
#include "support/TestWorld.h"

namespace {

using engine::EndOfFrame;
using engine::NextFrame;
using engine::Node;
using engine::Routine;
using engine::RoutineHandle;
using engine::RoutineRunner;
using engine::Seconds;
using engine::Until;

// Remembers the last hook it ran, so a routine can tell where in which frame it was resumed.
class FramePlace : public engine::Component {
 public:
  void Update() override {
    // Recorded before the callback, so whatever onUpdate starts already sees the current frame in
    // its notes.
    last = "Update@" + std::to_string(engine::Time::frameCount());
    if (onUpdate) onUpdate(engine::Time::frameCount());
  }
  void LateUpdate() override { last = "Late@" + std::to_string(engine::Time::frameCount()); }
  std::string last = "-";
  std::function<void(int64_t frame)> onUpdate;
};

// A runner on a child node, with a FramePlace next to it, in a loaded scene.
struct Rig {
  // Members are initialised in the order they are declared, and each of the next ones uses an
  // earlier one: the scene needs the world, the nodes need the scene, and the components need the
  // node.
  testing_support::TestWorld world;
  engine::Scene& scene = world.LoadEmpty();
  Node* parent = scene.CreateRoot("Parent");
  Node* node = parent->CreateChild("Runner");
  RoutineRunner* runner = node->AddComponent<RoutineRunner>();
  FramePlace* place = node->AddComponent<FramePlace>();
  std::vector<std::string> log;

  void Run(int frames, float dt = 0.1f) { world.engine.RunFrames(frames, dt); }
  void Note(const std::string& what) { log.push_back(what + " after " + place->last); }
  size_t running() { return world.engine.Service<engine::RoutineScheduler>().runningCount(); }
};

// Sets a flag when the coroutine frame is destroyed, which is what stopping a routine means.
struct FrameGuard {
  bool& destroyed;
  ~FrameGuard() { destroyed = true; }
};

// The first step runs up to the first await without counting, so ticks equals the number of frames
// in which the routine was resumed. Both references must outlive the routine, since the guard
// writes through one of them when the frame is destroyed.
Routine Ticker(int& ticks, bool& destroyed) {
  FrameGuard guard{destroyed};
  for (;;) {
    co_await NextFrame{};
    ++ticks;
  }
}

Routine EveryWait(Rig& rig, const bool& flag) {
  rig.Note("start");
  co_await NextFrame{};
  rig.Note("next");
  co_await EndOfFrame{};
  rig.Note("end of frame");
  co_await EndOfFrame{};  // from inside the end-of-frame pass: the next frame's
  rig.Note("end of next frame");
  co_await Seconds{0.3f};
  rig.Note("seconds");
  co_await Until{[&] { return flag; }};
  rig.Note("until");
  co_await Until{[] { return true; }};
  rig.Note("until already true");
}

TEST(Routine, EachAwaitResumesInItsPhaseAndFrame) {
  Rig rig;
  bool flag = false;
  // True during frame 7 alone. The condition has to be checked after Update in that very frame; a
  // check before Update would see it in frame 8 or not at all.
  rig.place->onUpdate = [&](int64_t frame) { flag = frame == 7; };
  rig.runner->StartRoutine(EveryWait(rig, flag));
  rig.Run(9);
  EXPECT_EQ(rig.log,
            (std::vector<std::string>{"start after -", "next after Update@1", "end of frame after Late@1",
                                      "end of next frame after Late@2",
                                      "seconds after Update@5",  // suspended at time 0.2, 0.3 s later
                                      "until after Update@7", "until already true after Update@7"}));
  EXPECT_EQ(rig.running(), 0u);
}

TEST(Routine, SecondsCountsGameTimeFromTheSuspension) {
  struct Case {
    float dt;
    float seconds;
    int64_t frames;
  };
  // The expected count is the first frame at which enough time has passed: 0.25 s at 0.1 s a frame
  // is not reached after two frames (0.2), so it takes three. Sixty steps of 1/60 must count as
  // one second despite float rounding. Zero and negative waits still last until the next frame.
  for (const Case& c : {Case{0.1f, 0.3f, 3}, Case{0.1f, 0.25f, 3}, Case{1.0f / 60.0f, 1.0f, 60},
                        Case{0.02f, 0.5f, 25}, Case{0.1f, 0.0f, 1}, Case{0.1f, -1.0f, 1}}) {
    Rig rig;
    // Starting at frame 3 shows that the wait is measured from the suspension and not from time
    // zero.
    rig.Run(3, c.dt);
    int64_t resumed = -1;
    // The inputs are parameters because a coroutine keeps its parameters in its own frame, while
    // captures stay in the lambda object.
    auto wait = [](float seconds, int64_t& at) -> Routine {
      co_await Seconds{seconds};
      at = engine::Time::frameCount();
    };
    rig.runner->StartRoutine(wait(c.seconds, resumed));
    // Two spare frames let a late resumption show up as a wrong number instead of -1.
    rig.Run(static_cast<int>(c.frames) + 2, c.dt);
    EXPECT_EQ(resumed, 3 + c.frames) << "Seconds{" << c.seconds << "} at dt " << c.dt;
  }
}

Routine Inner(Rig& rig) {
  rig.Note("inner first step");
  co_await NextFrame{};
  rig.Note("inner next");
}

Routine Outer(Rig& rig) {
  co_await NextFrame{};
  rig.runner->StartRoutine(Inner(rig));  // during the AfterUpdate pass
  rig.Note("outer goes on");
}

TEST(Routine, StartedMidFrameRunsItsFirstStepAtOnceAndResumesTheNextFrame) {
  Rig rig;
  rig.place->onUpdate = [&](int64_t frame) {
    // Outer starts in Update of frame 1 and resumes in frame 2, where it starts Inner. Inner's
    // first step runs inside StartRoutine, hence before "outer goes on", and the pass under way
    // must not resume it again, so its next note belongs to frame 3.
    if (frame == 1) rig.runner->StartRoutine(Outer(rig));
  };
  rig.Run(4);
  EXPECT_EQ(rig.log, (std::vector<std::string>{"inner first step after Update@2",
                                               "outer goes on after Update@2", "inner next after Update@3"}));
}

TEST(Routine, StopsWithItsOwner) {
  struct Case {
    const char* name;
    std::function<void(Rig&, RoutineHandle)> act;
    bool atOnce;  // false: at the end of the next frame, when the destruction happens
  };
  const std::vector<Case> cases = {
      {"runner disabled", [](Rig& r, RoutineHandle) { r.runner->SetEnabled(false); }, true},
      {"runner disabled and enabled again",
       [](Rig& r, RoutineHandle) {
         // Enabling the runner again does not bring back the routines that disabling it ended.
         r.runner->SetEnabled(false);
         r.runner->SetEnabled(true);
       },
       true},
      {"node deactivated", [](Rig& r, RoutineHandle) { r.node->SetActive(false); }, true},
      {"parent deactivated", [](Rig& r, RoutineHandle) { r.parent->SetActive(false); }, true},
      {"StopRoutine", [](Rig& r, RoutineHandle h) { r.runner->StopRoutine(h); }, true},
      {"StopAllRoutines", [](Rig& r, RoutineHandle) { r.runner->StopAllRoutines(); }, true},
      {"node destroyed", [](Rig& r, RoutineHandle) { r.world.engine.Destroy(r.node); }, false},
      {"runner destroyed", [](Rig& r, RoutineHandle) { r.world.engine.Destroy(r.runner); }, false},
      {"parent destroyed", [](Rig& r, RoutineHandle) { r.world.engine.Destroy(r.parent); }, false},
  };
  for (const Case& c : cases) {
    Rig rig;
    int ticks = 0;
    bool destroyed = false;
    const RoutineHandle handle = rig.runner->StartRoutine(Ticker(ticks, destroyed));
    rig.Run(2);
    ASSERT_EQ(ticks, 2) << c.name;
    EXPECT_TRUE(rig.runner->IsRunning(handle)) << c.name;
    c.act(rig, handle);
    // Checked before another frame runs: an immediate stop has destroyed the coroutine frame by
    // the time the call returns.
    EXPECT_EQ(destroyed, c.atOnce) << c.name;
    rig.Run(3);
    EXPECT_TRUE(destroyed) << c.name;
    // Two ticks came before the action. Destroy takes effect at the end of the following frame,
    // after that frame's resumption, so those cases reach a third tick.
    EXPECT_EQ(ticks, c.atOnce ? 2 : 3) << c.name;
    EXPECT_EQ(rig.running(), 0u) << c.name;
  }
}

TEST(Routine, StopsItselfOrIsStoppedByTheRoutineItStarted) {
  Rig rig;
  // The routines take these handles by reference because a handle is only assigned once
  // StartRoutine has returned. Each reads its handle after an await, when the assignment is done.
  RoutineHandle self, starter;
  auto selfStopper = [](Rig& r, const RoutineHandle& me) -> Routine {
    co_await NextFrame{};
    // Stopping a routine that is executing does not cut it short: it goes on to its next await and
    // is not resumed from there.
    r.runner->StopRoutine(me);
    r.Note("stopped itself");
    co_await NextFrame{};
    r.Note("resumed after stopping itself");
  };
  auto stopper = [](Rig& r, const RoutineHandle& victim) -> Routine {
    r.runner->StopRoutine(victim);  // the starter is on the call stack below us
    r.Note("stopped the starter");
    co_await NextFrame{};
    r.Note("stopper resumed");
  };
  // The captured stopper is read after an await, so this lambda object has to live until then; as
  // a named local it lasts for the whole test.
  auto starterRoutine = [&stopper](Rig& r, const RoutineHandle& me) -> Routine {
    co_await NextFrame{};
    r.runner->StartRoutine(stopper(r, me));
    r.Note("starter goes on to its next await");
    co_await NextFrame{};
    r.Note("starter resumed");
  };
  self = rig.runner->StartRoutine(selfStopper(rig, self));
  starter = rig.runner->StartRoutine(starterRoutine(rig, starter));
  rig.Run(3);
  EXPECT_EQ(rig.log,
            (std::vector<std::string>{"stopped itself after Update@1", "stopped the starter after Update@1",
                                      "starter goes on to its next await after Update@1",
                                      "stopper resumed after Update@2"}));
  EXPECT_FALSE(rig.runner->IsRunning(self));
  EXPECT_FALSE(rig.runner->IsRunning(starter));
  EXPECT_EQ(rig.running(), 0u);
}

TEST(Routine, TakesItsOwnNodeAwayWhileRunning) {
  struct Case {
    const char* name;
    std::function<void(Rig&)> act;
  };
  std::unique_ptr<Node> freed;
  const std::vector<Case> cases = {
      {"destroys it", [](Rig& r) { r.world.engine.Destroy(r.node); }},
      {"deactivates it", [](Rig& r) { r.node->SetActive(false); }},
      // The runner is freed under the running routine; the routine must not be touched afterwards.
      {"detaches and frees it", [](Rig& r) { r.node->Detach().reset(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    int siblingTicks = 0;
    bool siblingDestroyed = false;
    // act is taken by value, so the coroutine frame holds its own copy across the await.
    auto actor = [](Rig& r, std::function<void(Rig&)> act) -> Routine {
      co_await NextFrame{};
      act(r);
      // Writes to the log directly, because Note reads rig.place, and that component is gone once
      // the node has been freed.
      r.log.push_back("went on to its next await");
      co_await NextFrame{};
      r.log.push_back("resumed");
    };
    rig.runner->StartRoutine(actor(rig, c.act));
    rig.runner->StartRoutine(Ticker(siblingTicks, siblingDestroyed));
    rig.Run(3);
    EXPECT_EQ(rig.log, std::vector<std::string>{"went on to its next await"}) << c.name;
    EXPECT_TRUE(siblingDestroyed) << c.name;
    // The sibling was started after the actor. Depending on the case it may still get its turn in
    // frame 1, but not in a later frame.
    EXPECT_LE(siblingTicks, 1) << c.name;
    EXPECT_EQ(rig.running(), 0u) << c.name;
  }
}

TEST(Routine, ExceptionEndsTheRoutineAndIsLoggedWhileOthersGoOn) {
  Rig rig;
  rig.world.ExpectCaughtExceptions(1);
  engine::EngineLog::SetConsoleEnabled(false);
  int ticks = 0;
  bool destroyed = false;
  auto thrower = []() -> Routine {
    co_await NextFrame{};
    throw std::runtime_error("treadmill broke");
  };
  rig.runner->StartRoutine(thrower());
  rig.runner->StartRoutine(Ticker(ticks, destroyed));
  rig.Run(3);
  engine::EngineLog::SetConsoleEnabled(true);
  // The ticker was started after the thrower and misses no frame, not even frame 1, in which the
  // exception is thrown.
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(rig.running(), 1u);

  // Disabling ends the ticker, and a disabled runner refuses new routines by throwing; the count
  // of zero covers both.
  rig.runner->SetEnabled(false);
  EXPECT_THROW(rig.runner->StartRoutine(Ticker(ticks, destroyed)), std::logic_error);
  EXPECT_EQ(rig.running(), 0u);
}

TEST(DelayedCalls, RunAfterTheRoutinesOfTheFrameTheyAreDueIn) {
  Rig rig;
  auto& calls = rig.world.engine.Service<engine::DelayedCalls>();
  auto routine = [](Rig& r) -> Routine {
    co_await NextFrame{};
    r.Note("routine");
  };
  rig.place->onUpdate = [&](int64_t frame) {
    if (frame != 2) return;
    // Counted from frame 2, so this one is due in frame 5. The call below is due in frame 3, and
    // the one it adds while running waits for frame 4 instead of joining the same pass.
    calls.CallAfterFrames(rig.runner, 3, [&] { rig.Note("third frame"); });
    calls.CallNextFrame(nullptr, [&] {
      rig.Note("next frame");
      calls.CallNextFrame(nullptr, [&] { rig.Note("added by a call"); });
    });
    // Requested after the calls, yet its note comes first in frame 3: the phase decides the order,
    // not the time of the request.
    rig.runner->StartRoutine(routine(rig));
  };
  rig.Run(6);
  EXPECT_EQ(rig.log,
            (std::vector<std::string>{"routine after Update@3", "next frame after Update@3",
                                      "added by a call after Update@4", "third frame after Update@5"}));
  EXPECT_THROW(calls.CallAfterFrames(nullptr, 0, [] {}), std::invalid_argument);
}

TEST(DelayedCalls, DroppedWithTheirOwnerOrWhenCancelledEvenWithinTheSameBatch) {
  Rig rig;
  auto& calls = rig.world.engine.Service<engine::DelayedCalls>();
  Node* other = rig.scene.CreateRoot("Other");
  auto* otherOwner = other->AddComponent<FramePlace>();
  int ran = 0;
  // Due in frame 2, but its owner is destroyed at the end of frame 1.
  calls.CallAfterFrames(otherOwner, 2, [&] { ++ran; });
  const auto cancelled = calls.CallNextFrame(nullptr, [&] { ++ran; });
  engine::DelayedCalls::Id victim = 0;
  // Captures victim by reference, since its id is not known until the next call is queued. Both
  // are due in the same frame and this one is first in line, so it has to stop a call already in
  // the batch being run.
  calls.CallNextFrame(nullptr, [&] { calls.Cancel(victim); });
  victim = calls.CallNextFrame(nullptr, [&] { ++ran; });
  calls.Cancel(cancelled);
  rig.world.engine.Destroy(other);
  rig.Run(4);
  EXPECT_EQ(ran, 0);
  // Dropped calls must leave the queue as well, not just be skipped when they fall due.
  EXPECT_EQ(calls.pendingCount(), 0u);
}

}  // namespace
