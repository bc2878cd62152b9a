/*
 * Pins down when the game timer calls its listeners: per frame, per whole second of game time, and
 * in the late step. The fixture sets the engine clock by hand and ticks the timer directly, so
 * each frame time is exact. The last two tests boot the whole game instead and reach the timer
 * through its start behaviour, to check frame stepping and what a reload replaces.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/flow/GameStartBehaviour.h"
#include "game/flow/Timer.h"
#include "support/GameHarness.h"

namespace {

// Drives a timer from hand-set game time and writes down which listeners ran, in order.
class TimerTest : public testing::Test {
 public:
  void OnTick() { _calls.push_back("tick"); }
  void OnSecond() { _calls.push_back("second"); }
  void OnLateTick() { _calls.push_back("late tick"); }

 protected:
  void SetUp() override {
    // The clock is set before the timer is created, so it starts in the middle of second 0 and the
    // first whole second is only 600 ms away.
    SetGameTimeMs(400);
    _timer = std::make_unique<Game::Timer>();
    _timer->TICK().Add(Game::Delegate<>::Of<&TimerTest::OnTick>(this));
    _timer->ONE_SECOND_TICK().Add(Game::Delegate<>::Of<&TimerTest::OnSecond>(this));
  }
  // The engine clock counts in seconds, so 400 becomes 0.4.
  void SetGameTimeMs(int32_t ms) { _engine.clock().elapsed = ms / 1000.0; }
  void FrameAt(int32_t ms) {
    SetGameTimeMs(ms);
    _timer->Tick();
  }
  int Seconds() const { return static_cast<int>(std::count(_calls.begin(), _calls.end(), "second")); }

  // Declared before the timer so that it is destroyed after it.
  engine::Engine _engine;
  std::unique_ptr<Game::Timer> _timer;
  std::vector<std::string> _calls;
};

TEST_F(TimerTest, OneSecondTickFollowsTheWholeSecondsOfGameTime) {
  FrameAt(990);
  EXPECT_EQ(_calls, (std::vector<std::string>{"tick"}));
  FrameAt(1006);  // the first one can come less than a second after start
  EXPECT_EQ(_calls, (std::vector<std::string>{"tick", "tick", "second"})) << "after that frame's TICK";
  _calls.clear();
  // The frames run from 1022 to 1998 ms, all inside second 1, so none may fire; 2001 then crosses
  // into second 2.
  for (int32_t ms = 1022; ms < 2000; ms += 16) FrameAt(ms);
  EXPECT_EQ(Seconds(), 0);
  FrameAt(2001);
  EXPECT_EQ(Seconds(), 1);
}

TEST_F(TimerTest, AFrameSpanningSeveralSecondsFiresOnce) {
  FrameAt(900);
  // The step from 900 to 3400 ms passes 1000, 2000 and 3000, yet fires once. The frame at 3416
  // shows that the skipped seconds aren't made up later.
  FrameAt(3400);  // a 2.5 s frame
  EXPECT_EQ(Seconds(), 1);
  FrameAt(3416);
  EXPECT_EQ(Seconds(), 1);
}

TEST_F(TimerTest, ListenerAddedDuringATickFirstRunsNextFrame) {
  struct Late {
    Game::Timer* timer;
    std::vector<std::string>* calls;
    void Subscribe() { timer->TICK().Add(Game::Delegate<>::Of<&Late::Run>(this)); }
    void Run() { calls->push_back("late"); }
  } late{_timer.get(), &_calls};
  _timer->TICK().Add(Game::Delegate<>::Of<&Late::Subscribe>(&late));
  FrameAt(500);
  EXPECT_EQ(std::count(_calls.begin(), _calls.end(), "late"), 0);
  // Taken off so that the next frame doesn't add Run again in the middle of its own pass.
  _timer->TICK().Remove(Game::Delegate<>::Of<&Late::Subscribe>(&late));
  FrameAt(516);
  EXPECT_EQ(std::count(_calls.begin(), _calls.end(), "late"), 1);
}

// The fixture's TICK and one-second listeners are subscribed too, so their absence from the calls
// shows that neither step reaches them.
TEST_F(TimerTest, LateAndPhysicsStepsReachOnlyTheirOwnListeners) {
  _timer->POST_TICK().Add(Game::Delegate<>::Of<&TimerTest::OnLateTick>(this));
  _timer->PostTick();
  _timer->FixedTick();
  EXPECT_EQ(_calls, (std::vector<std::string>{"late tick"}));
}

TEST(GameStart, SixHundredFramesAtOneSixtiethGiveTenSecondsWhateverTheWallClockDoes) {
  testing_support::GameHarness game;
  game.Boot();
  game.RunFrames(1);
  auto* start = game.Find<Game::GameStartBehaviour>();
  ASSERT_NE(start, nullptr);
  int seconds = 0;
  struct Counter {
    int* count;
    void Run() { ++*count; }
  } counter{&seconds};
  start->GetTimer()->ONE_SECOND_TICK().Add(Game::Delegate<>::Of<&Counter::Run>(&counter));
  // A system clock that stands still, as a fast-forwarded run sees it.
  engine::Time::SetTickClock([] { return int32_t{5}; });
  // 600 frames of 1/60 s are 10 s of game time. The frame run before subscribing puts the end at
  // about 10.02 s, just past the tenth whole second.
  game.RunFrames(600);  // the harness steps at 1/60 s
  EXPECT_EQ(seconds, 10);
}

TEST(GameStart, ReloadLeavesTheOldTimerAndContextBehind) {
  testing_support::GameHarness game;
  game.Boot();
  game.RunFrames(2);
  auto* start = game.Find<Game::GameStartBehaviour>();
  ASSERT_NE(start, nullptr);
  Game::Timer* oldTimer = start->GetTimer();
  Game::Context* oldContext = start->Context();
  int oldTicks = 0;
  struct Counter {
    int* count;
    void Run() { ++*count; }
  } counter{&oldTicks};
  // The counter sits on the old timer only, so it shows whether frames still reach that timer
  // after the reload.
  oldTimer->TICK().Add(Game::Delegate<>::Of<&Counter::Run>(&counter));
  game.RunFrames(1);
  EXPECT_EQ(oldTicks, 1);

  start->Reload();
  EXPECT_NE(start->GetTimer(), oldTimer);
  EXPECT_NE(start->Context(), oldContext);
  game.RunFrames(3);
  EXPECT_EQ(oldTicks, 1) << "frame calls reach only the new timer";
}

}  // namespace
