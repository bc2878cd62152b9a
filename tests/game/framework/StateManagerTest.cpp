/*
 * Checks the life of a state under its manager: injection, the order of hooks, log line and
 * announcements at a switch, caching by class, and when replaced states are freed. States write
 * their hooks to a journal, and the fixture adds the manager's log lines and change events to the
 * same journal, so one list shows the order across all of them. Actions hooked into a state let a
 * test switch from inside Initialize or look at the manager during Dispose.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/EngineLog.h"
#include "game/framework/Context.h"
#include "game/framework/Inject.h"
#include "game/framework/Injector.h"
#include "game/framework/State.h"
#include "game/framework/StateManager.h"
#include "support/TestWorld.h"

// Named (not anonymous) so the log line shows a real class path.
namespace FrameworkTest::States {

// Its id tells the tests which instance was injected into a state.
struct Timer {
  int id = 0;
};

struct Journal {
  std::vector<std::string> lines;
  void Write(std::string line) { lines.push_back(std::move(line)); }
};

// The family of the tests' states: each one writes its hooks into the journal and can run an action
// from Initialize (to switch its own manager).
class TestState : public Game::State {
 public:
  // Static because the manager constructs states itself when asked by class, which leaves no place
  // to pass a journal in. The fixture sets it before a state can write.
  static inline Journal* journal = nullptr;
  // Counts the states constructed and not yet destroyed, so a test can see when the manager frees
  // one.
  static inline int alive = 0;

  TestState() { ++alive; }
  ~TestState() override { --alive; }

  const Game::InjectionTable& InjectionPoints() const override {
    // Built once, on first use, from the base class's points plus the timer, so a subclass keeps
    // what its base needs.
    static const Game::InjectionTable table = Game::Inject::Points<TestState>(
        Game::State::InjectionPoints(), Game::Inject::Protected<&TestState::_timer>());
    return table;
  }

  void Initialize() override {
    ++initializeCount;
    // Writes the timer's id, or -1 if none was injected, which shows that injection came before
    // this hook.
    journal->Write(Name() + ".Initialize(timer " + std::to_string(_timer ? _timer->id : -1) + ")");
    if (onInitialize) onInitialize();
    // Touch our own fields after a switch made above: freed memory would show here under ASan.
    journal->Write(Name() + ".Initialized");
  }
  void Dispose() override {
    journal->Write(Name() + ".Dispose");
    if (onDispose) onDispose();
  }

  virtual std::string Name() const = 0;

  std::function<void()> onInitialize;
  std::function<void()> onDispose;
  int initializeCount = 0;

 protected:
  Timer* _timer = nullptr;
};

class IdleState : public TestState {
 public:
  std::string Name() const override { return "Idle"; }
};
class WorkState : public TestState {
 public:
  std::string Name() const override { return "Work"; }
};
// Asks for a Config that the fixture never installs, so injecting this state fails.
class NeedsConfigState : public TestState {
 public:
  struct Config {};
  const Game::InjectionTable& InjectionPoints() const override {
    // Starts from TestState's table, so the timer is still among the points.
    static const Game::InjectionTable table = Game::Inject::Points<NeedsConfigState>(
        TestState::InjectionPoints(), Game::Inject::Private<&NeedsConfigState::_config>());
    return table;
  }
  std::string Name() const override { return "NeedsConfig"; }

 private:
  Config* _config = nullptr;
};

// Like the game's own managers: a subclass with nothing added.
class TestStateManager : public Game::StateManager<TestState> {};

}  // namespace FrameworkTest::States

namespace {

using namespace FrameworkTest::States;

class StateManagerTest : public testing::Test {
 protected:
  StateManagerTest() {
    TestState::journal = &journal;
    // The context must hold the injector and the timer before the manager is injected, and a
    // manager that wasn't injected refuses to switch.
    context.Install(&injector, &timer);
    injector.Inject(&manager);
    manager.CHANGE_STATE().Add(Delegate::Of<&StateManagerTest::Heard>(this));
    engine::EngineLog::SetConsoleEnabled(false);
    _receiver = engine::EngineLog::AddReceiver(
        [this](engine::LogType type, const std::string& line, const std::string&) {
          // Only the manager's own switch lines go into the journal; other log output would upset
          // the exact comparisons.
          if (type == engine::LogType::Log && line.starts_with("Change state")) journal.Write(line);
        });
  }
  ~StateManagerTest() override {
    // The receiver captures the fixture, so it is removed before the members it writes to are
    // destroyed.
    engine::EngineLog::RemoveReceiver(_receiver);
    engine::EngineLog::SetConsoleEnabled(true);
    TestState::journal = nullptr;
  }

  using Delegate = Game::Delegate<TestState*>;
  // The state is null when there is none, hence the check before its name is read.
  void Heard(TestState* state) { journal.Write("heard " + (state ? state->Name() : "none")); }

  Journal journal;
  Game::Context context;
  // Takes the context's address, so the context is declared above it; the manager comes last and
  // is destroyed before both.
  Game::Injector injector{&context};
  Timer timer{7};
  TestStateManager manager;

 private:
  engine::EngineLog::ReceiverId _receiver = 0;
};

TEST_F(StateManagerTest, SwitchInjectsDisposesLogsInitializesThenTellsListeners) {
  manager.SwitchToState<IdleState>();
  // Drops the lines of the first switch, so the comparison starts with leaving Idle.
  journal.lines.clear();
  manager.SwitchToState<WorkState>();
  EXPECT_EQ(journal.lines,
            (std::vector<std::string>{"Idle.Dispose", "Change state FrameworkTest.States.WorkState",
                                      "Work.Initialize(timer 7)", "Work.Initialized", "heard Work"}));
  EXPECT_EQ(manager.Current()->Name(), "Work");
}

TEST_F(StateManagerTest, StatesByClassAreCachedAndInjectedAgain) {
  manager.SwitchToState<IdleState>();
  TestState* idle = manager.Current();
  manager.SwitchToState<WorkState>();
  Timer replacement{9};
  // Takes the place of the first timer in the context. The cached Idle still points to timer 7, so
  // reading 9 shows that the switch injects it again.
  context.Install(&replacement);
  journal.lines.clear();
  manager.SwitchToState<IdleState>();
  EXPECT_EQ(manager.Current(), idle);
  EXPECT_EQ(idle->initializeCount, 2);
  // Index 2 because Work.Dispose and the change line come first.
  EXPECT_EQ(journal.lines[2], "Idle.Initialize(timer 9)");

  // The current state again: disposed and initialized again.
  journal.lines.clear();
  manager.SwitchToState<IdleState>();
  EXPECT_EQ(journal.lines.front(), "Idle.Dispose");
  EXPECT_EQ(idle->initializeCount, 3);
}

TEST_F(StateManagerTest, StatesByInstanceAreNotCached) {
  manager.SwitchToState(std::make_unique<IdleState>());
  TestState* first = manager.Current();
  // Asking by class after passing an instance of that class must create a new state, since the
  // passed one never entered the cache.
  manager.SwitchToState<IdleState>();
  EXPECT_NE(manager.Current(), first);
  EXPECT_EQ(manager.Current()->initializeCount, 1);
  EXPECT_EQ(first->initializeCount, 1);  // retired, kept until the manager goes (no engine runs)
}

TEST_F(StateManagerTest, StateSwitchingInsideItsInitializeIsDisposedAndListenersHearTheNewStateTwice) {
  auto idle = std::make_unique<IdleState>();
  TestStateManager* owner = &manager;
  // The inner switch runs to its end, with Idle disposed and Work announced, before Idle's
  // Initialize continues. The outer switch then announces the state that is current by now, which
  // is Work again.
  idle->onInitialize = [owner] { owner->SwitchToState(std::make_unique<WorkState>()); };
  manager.SwitchToState(std::move(idle));
  EXPECT_EQ(journal.lines,
            (std::vector<std::string>{
                "Change state FrameworkTest.States.IdleState", "Idle.Initialize(timer 7)", "Idle.Dispose",
                "Change state FrameworkTest.States.WorkState", "Work.Initialize(timer 7)", "Work.Initialized",
                "heard Work", "Idle.Initialized", "heard Work"}));
  EXPECT_EQ(manager.Current()->Name(), "Work");
}

TEST_F(StateManagerTest, ReplacedStatesAreFreedAtTheEndOfTheFrame) {
  // Brings a running engine, whose frame end is what frees replaced states here.
  testing_support::TestWorld world;
  const int before = TestState::alive;
  auto idle = std::make_unique<IdleState>();
  TestStateManager* owner = &manager;
  idle->onInitialize = [owner] { owner->SwitchToState(std::make_unique<WorkState>()); };
  manager.SwitchToState(std::move(idle));
  // Idle is replaced but its Initialize was still on the stack, so it has to stay alive next to
  // Work: two more than before. After the frame only Work is left.
  EXPECT_EQ(TestState::alive, before + 2);
  world.engine.Frame(0.02f);
  EXPECT_EQ(TestState::alive, before + 1);
}

TEST_F(StateManagerTest, DisposeLeavesNoStateAndEmptiesTheCacheButKeepsListeners) {
  manager.SwitchToState<IdleState>();
  TestState* idle = manager.Current();
  // A marker: a cached Idle would count on to 41 at the next switch, so the 1 below proves a new
  // instance.
  idle->initializeCount = 40;
  // The manager still names the state as current while its Dispose runs and clears it afterwards.
  idle->onDispose = [&] { journal.Write(manager.Current() == idle ? "still current" : "already cleared"); };
  journal.lines.clear();
  manager.Dispose();
  EXPECT_EQ(manager.Current(), nullptr);
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"Idle.Dispose", "still current"}));
  manager.Dispose();  // nothing current: nothing to dispose
  EXPECT_EQ(journal.lines.size(), 2u);

  manager.SwitchToState<IdleState>();
  EXPECT_EQ(manager.Current()->initializeCount, 1);  // a fresh instance
  EXPECT_EQ(journal.lines.back(), "heard Idle");
}

TEST_F(StateManagerTest, FailedInjectionChangesNothing) {
  manager.SwitchToState<IdleState>();
  TestState* idle = manager.Current();
  journal.lines.clear();
  // The exception leaves before Idle is disposed or anything is logged, so Idle stays current and
  // the journal stays empty.
  EXPECT_THROW(manager.SwitchToState<NeedsConfigState>(), Game::ContextKeyError);
  EXPECT_EQ(manager.Current(), idle);
  EXPECT_TRUE(journal.lines.empty());
}

TEST_F(StateManagerTest, ProgrammingErrorsThrow) {
  EXPECT_THROW(manager.SwitchToState(std::unique_ptr<TestState>()), std::invalid_argument);
  // Without an injector the manager can't prepare a state, so the switch throws and nothing
  // becomes current.
  TestStateManager neverInjected;
  EXPECT_THROW(neverInjected.SwitchToState<IdleState>(), std::logic_error);
  EXPECT_EQ(neverInjected.Current(), nullptr);
}

}  // namespace
