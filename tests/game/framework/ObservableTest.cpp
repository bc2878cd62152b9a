/*
 * Checks who is told when a model changes, and when the model itself hears that its observers
 * changed. The watchers record the model they were called with and can run an action from inside
 * the call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/framework/IObserver.h"
#include "game/framework/Observable.h"

namespace {

class CountingModel : public Game::Observable {
 public:
  std::vector<int> counts;

 protected:
  void OnObserversChanged(int32_t count) override { counts.push_back(count); }
};

struct Watcher : Game::IObserver {
  std::vector<Game::IObservable*> seen;
  std::function<void()> action;
  void OnObjectChanged(Game::IObservable& observable) override {
    seen.push_back(&observable);
    if (action) action();
  }
};

TEST(Observable, ObserverCountHookFiresOnlyWhenTheSetChanges) {
  CountingModel model;
  Watcher a, b, absent;
  model.AddObserver(&a);
  model.AddObserver(&b);
  model.AddObserver(&a);  // moves to the end only
  model.RemoveObserver(&absent);
  model.RemoveObserver(&b);
  // The five calls give three reports: moving a and removing an absent watcher leave the count as
  // it was.
  EXPECT_EQ(model.counts, (std::vector<int>{1, 2, 1}));
  EXPECT_EQ(model.ObserversCount(), 1);
}

TEST(Observable, SetChangedTellsEveryObserverAndToleratesUnbinding) {
  CountingModel model;
  Watcher a, b;
  // Unbinds during the notification; b must still hear this change, and a must miss the next one.
  a.action = [&] { model.RemoveObserver(&a); };
  model.AddObserver(&a);
  model.AddObserver(&b);
  model.SetChanged();
  EXPECT_EQ(a.seen, (std::vector<Game::IObservable*>{&model}));
  EXPECT_EQ(b.seen, (std::vector<Game::IObservable*>{&model}));
  model.SetChanged();
  EXPECT_EQ(a.seen.size(), 1u);
  EXPECT_EQ(b.seen.size(), 2u);
}

TEST(Observable, CopyStartsUnobservedAndAssignmentKeepsObservers) {
  CountingModel model;
  Watcher a;
  model.AddObserver(&a);
  CountingModel copy = model;
  EXPECT_EQ(copy.ObserversCount(), 0);
  // Observers belong to the object, not to its value: assigning from an unobserved model does not
  // drop them.
  model = CountingModel();
  EXPECT_TRUE(model.HasObserver(&a));
}

}  // namespace
