/*
 * Checks when a behaviour bound to a model applies, draws and lets go of it. The view journals its
 * hooks, and the tests drive it with SetModel, engine frames and SetChanged, then compare the
 * journal and the models' observer counts. Before start a model is just remembered; from start on,
 * the view observes it until it is rebound or destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/framework/BehaviourWithModel.h"
#include "game/framework/Observable.h"
#include "support/TestWorld.h"

namespace {

struct CashModel : Game::Observable {
  explicit CashModel(int amount) : cash(amount) {}
  int cash;
};
struct OtherModel : Game::Observable {};

// Writes what it is asked to draw.
class CashView : public Game::BehaviourWithModel<CashModel> {
 public:
  std::vector<std::string> journal;

 protected:
  void OnStart() override {
    journal.push_back("start");
    // The base call applies and draws the remembered model, so "start" has to be written before
    // it.
    BehaviourWithModel::OnStart();
  }
  void OnApplyModel(CashModel* model) override { journal.push_back("apply " + Describe(model)); }
  void OnModelChanged(CashModel* model) override { journal.push_back("draw " + Describe(model)); }
  void OnReleaseResources() override { journal.push_back("release"); }

 private:
  // Null is a normal argument here: destroying the view applies "none".
  static std::string Describe(CashModel* model) { return model ? std::to_string(model->cash) : "none"; }
};

class BehaviourWithModelTest : public testing::Test {
 protected:
  // Members are built in declaration order, so the world exists by the time view, declared last,
  // is made from it.
  BehaviourWithModelTest() : view(world.LoadEmpty().CreateRoot("Pile")->AddComponent<CashView>()) {}

  // Models outlive the views bound to them: the world (and its views) goes first.
  CashModel first{10};
  CashModel second{20};
  testing_support::TestWorld world;
  CashView* view;
};

TEST_F(BehaviourWithModelTest, ModelGivenBeforeStartIsDrawnOnceAtStart) {
  view->SetModel(&second);
  view->SetModel(&first);
  EXPECT_TRUE(view->journal.empty());
  EXPECT_EQ(first.ObserversCount(), 0);
  world.engine.Frame(0.02f);
  world.engine.Frame(0.02f);
  EXPECT_EQ(view->journal, (std::vector<std::string>{"start", "apply 10", "draw 10"}));
  EXPECT_EQ(first.ObserversCount(), 1);
  EXPECT_EQ(second.ObserversCount(), 0);
}

TEST_F(BehaviourWithModelTest, RebindingStopsObservingTheOldModel) {
  world.engine.Frame(0.02f);
  view->SetModel(&first);
  view->SetModel(&second);
  view->journal.clear();
  first.SetChanged();
  second.cash = 25;
  second.SetChanged();
  EXPECT_EQ(view->journal, (std::vector<std::string>{"draw 25"}));

  // A change signalled by some other model redraws the bound one.
  OtherModel other;
  // The view observes a second model of another class, yet what it draws is still its own: cash
  // 25.
  other.AddObserver(view);
  other.SetChanged();
  EXPECT_EQ(view->journal.back(), "draw 25");
  other.RemoveObserver(view);
}

TEST_F(BehaviourWithModelTest, DestroyReleasesOnceAndUnbinds) {
  view->SetModel(&first);
  world.engine.Frame(0.02f);
  view->journal.clear();
  // The second call must add nothing: resources are released once, then the null model is applied.
  view->OnDestroy();
  view->OnDestroy();
  EXPECT_EQ(view->journal, (std::vector<std::string>{"release", "apply none"}));
  EXPECT_EQ(first.ObserversCount(), 0);
  EXPECT_EQ(view->Model(), nullptr);
}

TEST_F(BehaviourWithModelTest, EngineDestroyReleasesTheModel) {
  view->SetModel(&first);
  world.engine.Frame(0.02f);
  // OnDestroy is not called by hand this time; unbinding has to come from the engine, and is
  // checked after one more frame.
  world.engine.Destroy(&view->node());
  world.engine.Frame(0.02f);
  EXPECT_EQ(first.ObserversCount(), 0);
}

}  // namespace
