#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/framework/Event.h"
#include "game/framework/IObserver.h"
#include "game/framework/Injector.h"
#include "game/framework/Observable.h"
#include "game/framework/OneListener.h"
#include "game/framework/State.h"
#include "game/framework/StateManager.h"
#include "game/framework/Subscriptions.h"

namespace SubscriptionsTest {

using Game::Event;
using Game::OneListener;
using Game::Subscriptions;

struct Probe {
  std::vector<std::string>* journal;
  std::string name;

  void Hear() { journal->push_back(name); }
  void HearCount(int count) { journal->push_back(name + std::to_string(count)); }
};

std::vector<std::string> Raise(Event<int>& event, OneListener<>& tick, std::vector<std::string>& journal) {
  journal.clear();
  event.Invoke(1);
  tick.Invoke();
  return journal;
}

// What the owner takes off is only what it put on: the other listeners keep their places and order,
// whatever the signature of the list.
TEST(Subscriptions, RemoveAllTakesOffOnlyTheOwnersListeners) {
  std::vector<std::string> journal;
  Probe before{&journal, "before"}, owner{&journal, "owner"}, after{&journal, "after"};
  Event<int> event;
  OneListener<> tick;
  Subscriptions subscriptions;

  event.Add(Event<int>::Listener::Of<&Probe::HearCount>(&before));
  subscriptions.Listen<&Probe::HearCount>(event, &owner);
  event.Add(Event<int>::Listener::Of<&Probe::HearCount>(&after));
  subscriptions.Listen<&Probe::Hear>(tick, &owner);
  tick.Add(OneListener<>::Listener::Of<&Probe::Hear>(&after));
  ASSERT_EQ(Raise(event, tick, journal),
            (std::vector<std::string>{"before1", "owner1", "after1", "owner", "after"}));

  subscriptions.RemoveAll();
  EXPECT_TRUE(subscriptions.Empty());
  EXPECT_EQ(Raise(event, tick, journal), (std::vector<std::string>{"before1", "after1", "after"}));
}

struct Watcher : Game::IObserver {
  int heard = 0;
  void OnObjectChanged(Game::IObservable& /*observable*/) override { ++heard; }
};

// A model's observers are one more list: the owner's observation ends with the rest.
TEST(Subscriptions, RemoveAllEndsAnObservationOnly) {
  Game::Observable model;
  Watcher owner, other;
  Subscriptions subscriptions;
  subscriptions.Observe(model, &owner);
  model.AddObserver(&other);
  model.SetChanged();

  subscriptions.RemoveAll();
  model.SetChanged();
  EXPECT_EQ(owner.heard, 1);
  EXPECT_EQ(other.heard, 2);
  EXPECT_FALSE(model.HasObserver(&owner));
}

// An event may hold the same listener twice; ending one subscription early drops the latest, as the
// event's own Remove does, and RemoveAll takes off what is left, once.
TEST(Subscriptions, UnlistenDropsTheLatestAndRemoveAllTheRest) {
  std::vector<std::string> journal;
  Probe owner{&journal, "owner"}, other{&journal, "other"};
  Event<int> event;
  OneListener<> tick;
  Subscriptions subscriptions;

  subscriptions.Listen<&Probe::HearCount>(event, &owner);
  event.Add(Event<int>::Listener::Of<&Probe::HearCount>(&other));
  subscriptions.Listen<&Probe::HearCount>(event, &owner);
  subscriptions.Unlisten<&Probe::HearCount>(event, &owner);
  EXPECT_EQ(subscriptions.Count(), 1u);
  EXPECT_EQ(Raise(event, tick, journal), (std::vector<std::string>{"owner1", "other1"}))
      << "the latest subscription went, the first keeps its place";

  subscriptions.RemoveAll();
  EXPECT_EQ(Raise(event, tick, journal), (std::vector<std::string>{"other1"}));
  EXPECT_EQ(event.Count(), 1);
}

// A state listens while it is current: leaving it (by a switch or by disposing the manager) takes its
// listeners off, and a state whose Dispose forgets its base's is refused by name.
class ListeningState : public Game::State {
 public:
  static inline OneListener<>* tick = nullptr;
  static inline int heard = 0;

  void Initialize() override { Listen<&ListeningState::OnTick>(*tick); }

 private:
  void OnTick() { ++heard; }
};

class QuietState : public Game::State {
 public:
  void Initialize() override {}
};

class ForgetfulState : public ListeningState {
 public:
  void Dispose() override {}
};

TEST(Subscriptions, AStateStopsListeningWhenItIsLeft) {
  OneListener<> tick;
  ListeningState::tick = &tick;
  ListeningState::heard = 0;
  Game::Context context;
  Game::Injector injector(&context);
  context.Install(&injector);
  Game::StateManager<Game::State> manager;
  injector.Inject(&manager);

  manager.SwitchToState<ListeningState>();
  tick.Invoke();
  manager.SwitchToState<QuietState>();
  tick.Invoke();
  EXPECT_EQ(ListeningState::heard, 1);
  EXPECT_EQ(tick.Count(), 0);

  manager.SwitchToState<ListeningState>();
  manager.Dispose();
  EXPECT_EQ(tick.Count(), 0) << "disposing the manager leaves the current state";

  manager.SwitchToState<ForgetfulState>();
  try {
    manager.SwitchToState<QuietState>();
    FAIL() << "a state that still listens after Dispose is refused";
  } catch (const std::logic_error& error) {
    EXPECT_NE(std::string(error.what()).find("SubscriptionsTest.ForgetfulState still listens"),
              std::string::npos)
        << error.what();
  }
}

}  // namespace SubscriptionsTest
