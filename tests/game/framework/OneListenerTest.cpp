/*
 * Fixes the rules of the two listener lists: the one that holds a listener at most once and the
 * event that allows duplicates. Probes write their names to a shared journal as they are called,
 * so comparing the journal shows both who ran and in what order. A probe's action can change the
 * list from inside a call, which is how the tests reach the rules for changes during a pass.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/framework/Event.h"
#include "game/framework/OneListener.h"

namespace {

using Game::Delegate;
using Game::Event;
using Game::OneListener;

// A listener that writes its name to a shared journal and then runs an optional action, so a test can
// change the list from inside a call.
struct Probe {
  // A reference, so the journal has to outlive the probe; the fixture therefore declares its
  // journal first.
  std::vector<std::string>& journal;
  std::string name;
  std::function<void()> action;

  void Hear() {
    journal.push_back(name);
    if (action) action();
  }
  // A second method on the same object, needed to show that the method is part of a listener's
  // identity.
  void HearOther() { journal.push_back(name + "-other"); }
  // The delegate holds this probe's address, so the probe must stay where it is while subscribed.
  Delegate<> listener() { return Delegate<>::Of<&Probe::Hear>(this); }
};

class OneListenerTest : public testing::Test {
 protected:
  // Clears the journal first, so the result holds the calls of this pass alone.
  std::vector<std::string> Pass() {
    journal.clear();
    list.Invoke();
    return journal;
  }

  std::vector<std::string> journal;
  OneListener<> list;
  Probe a{journal, "a", {}};
  Probe b{journal, "b", {}};
  Probe c{journal, "c", {}};
};

TEST_F(OneListenerTest, IdentityIsObjectAndMethod) {
  list.Add(a.listener());
  EXPECT_TRUE(list.Contains(Delegate<>::Of<&Probe::Hear>(&a)));
  EXPECT_FALSE(list.Contains(b.listener()));
  EXPECT_FALSE(list.Contains(Delegate<>::Of<&Probe::HearOther>(&a)));
}

// A listener reached through pointers of different spellings: its own class, a base class, and, with
// multiple inheritance, a second base that sits at another address inside the object.
struct Padding {
  virtual ~Padding() = default;
  int bytes = 0;
};
struct Heard {
  virtual ~Heard() = default;
  void Hear() { ++calls; }
  int calls = 0;
};
// Padding comes first and takes up space, which pushes the Heard part to a different address from
// the whole object.
struct TimedState : Padding, Heard {};

TEST(ListenerIdentity, ThePointersSpellingDoesNotMatter) {
  TimedState state;
  Heard* asBase = &state;
  ASSERT_NE(static_cast<void*>(asBase), static_cast<void*>(&state)) << "the base must sit at another address";
  // Hear is inherited, so this delegate starts from the derived address and the next from the base
  // address; they are equal only if both come down to the same object and method.
  const Delegate<> throughDerived = Delegate<>::Of<&TimedState::Hear>(&state);
  const Delegate<> throughBase = Delegate<>::Of<&Heard::Hear>(asBase);
  EXPECT_EQ(throughDerived, throughBase);

  OneListener<> tick;
  tick.Add(throughDerived);
  // Counts as the same listener, so the list stays at one entry.
  tick.Add(throughBase);
  EXPECT_EQ(tick.Count(), 1);
  tick.Remove(throughBase);
  EXPECT_EQ(tick.Count(), 0) << "a state that leaves through its base pointer is gone";

  Event<> raised;
  raised.Add(throughBase);
  // The event is tested the other way round: added through the base and removed through the
  // derived class. Had the removal missed, calls would be 1.
  raised.Remove(throughDerived);
  raised.Invoke();
  EXPECT_EQ(state.calls, 0);
}

TEST_F(OneListenerTest, AddingAgainKeepsAloneListenerAndMovesItBehindOthers) {
  list.Add(a.listener());
  list.Add(a.listener());
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(Pass(), (std::vector<std::string>{"a"}));

  list.Add(b.listener());
  // The list was a, b; adding a again takes it from the front and puts it last, giving b, a.
  list.Add(a.listener());
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(Pass(), (std::vector<std::string>{"b", "a"}));
}

TEST_F(OneListenerTest, RemoveAndRemoveAllOutsideAPass) {
  list.Add(a.listener());
  list.Add(b.listener());
  list.Remove(c.listener());  // absent: ignored
  list.Remove(a.listener());
  EXPECT_EQ(list.Count(), 1);
  EXPECT_FALSE(list.Contains(a.listener()));
  EXPECT_EQ(Pass(), (std::vector<std::string>{"b"}));
  list.RemoveAll();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_TRUE(Pass().empty());
}

TEST_F(OneListenerTest, ListenerRemovingItselfLeavesTheOthersCalled) {
  // Removing the running listener must not make the pass skip b, the next in line.
  a.action = [&] { list.Remove(a.listener()); };
  list.Add(a.listener());
  list.Add(b.listener());
  list.Add(c.listener());
  EXPECT_EQ(Pass(), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(Pass(), (std::vector<std::string>{"b", "c"}));
}

TEST_F(OneListenerTest, ChangesDuringAPassFollowTheSlotRules) {
  // a removes c before its turn, re-adds b (moving it past the bound) and adds a newcomer.
  Probe newcomer{journal, "new", {}};
  a.action = [&] {
    // The pass is bound to the three slots present when it began. Slot c is emptied, b leaves its
    // slot for one past the bound and the newcomer lands behind it, so only a runs now. The next
    // pass finds a, b, new.
    list.Remove(c.listener());
    list.Add(b.listener());
    list.Add(newcomer.listener());
    a.action = nullptr;
  };
  list.Add(a.listener());
  list.Add(b.listener());
  list.Add(c.listener());
  EXPECT_EQ(Pass(), (std::vector<std::string>{"a"}));
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(Pass(), (std::vector<std::string>{"a", "b", "new"}));
}

TEST_F(OneListenerTest, RemoveAllDuringAPassEndsIt) {
  // b is still waiting for its turn when the list is emptied, so it must not be called.
  a.action = [&] { list.RemoveAll(); };
  list.Add(a.listener());
  list.Add(b.listener());
  EXPECT_EQ(Pass(), (std::vector<std::string>{"a"}));
  EXPECT_EQ(list.Count(), 0);
}

TEST_F(OneListenerTest, ListenerRemovedAfterItsTurnIsGoneFromTheNextPass) {
  // a has already run when b removes it, so the first pass still shows both names and only the
  // second lacks a.
  b.action = [&] { list.Remove(a.listener()); };
  list.Add(a.listener());
  list.Add(b.listener());
  EXPECT_EQ(Pass(), (std::vector<std::string>{"a", "b"}));
  b.action = nullptr;
  EXPECT_EQ(Pass(), (std::vector<std::string>{"b"}));
}

struct Summer {
  int total = 0;
  std::string last;
  void Take(int value, const std::string& text) {
    total += value;
    last = text;
  }
};

TEST(OneListenerArguments, InvokePassesItsValues) {
  OneListener<int, const std::string&> list;
  Summer first, second;
  list.Add(Delegate<int, const std::string&>::Of<&Summer::Take>(&first));
  list.Add(Delegate<int, const std::string&>::Of<&Summer::Take>(&second));
  // The two calls add up to 5 + 2 = 7 in each listener, while last keeps only the text of the
  // second call.
  list.Invoke(5, "five");
  list.Invoke(2, "two");
  EXPECT_EQ(first.total, 7);
  EXPECT_EQ(second.total, 7);
  EXPECT_EQ(first.last, "two");
}

TEST(GameEvent, MulticastRules) {
  std::vector<std::string> journal;
  Event<> event;
  Probe a{journal, "a", {}};
  Probe b{journal, "b", {}};
  Probe late{journal, "late", {}};
  event.Add(a.listener());
  event.Add(b.listener());
  event.Add(a.listener());  // duplicates are allowed
  event.Invoke();
  EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "a"}));

  // Removing takes the latest subscription; changes during a raise apply from the next one.
  event.Remove(a.listener());
  b.action = [&] {
    event.Remove(a.listener());
    event.Add(late.listener());
  };
  journal.clear();
  // The list is a, b at this point. b takes a off and adds late during the raise, but late isn't
  // called until the next one.
  event.Invoke();
  EXPECT_EQ(journal, (std::vector<std::string>{"a", "b"}));
  // Cleared because otherwise the next raise would add late once more.
  b.action = nullptr;
  journal.clear();
  event.Invoke();
  EXPECT_EQ(journal, (std::vector<std::string>{"b", "late"}));
}

}  // namespace
