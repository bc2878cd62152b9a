#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "game/flow/GameView.h"
#include "game/framework/Context.h"
#include "game/framework/Injector.h"
#include "game/ui/HudManager.h"
#include "support/TestWorld.h"

namespace {

using Game::HudManager;

std::vector<std::string> gJournal;

// A screen view with a close "button": a signal that its mediators hook in Show.
class PanelView : public Game::BaseHud {
 public:
  engine::Signal<> closePressed;
  void OnEnable() override { gJournal.push_back("panel on"); }
  void OnDisable() override { gJournal.push_back("panel off"); }
};
class OtherView : public Game::BaseHud {
 public:
  void OnEnable() override {}
  void OnDisable() override {}
};

class PanelMediator : public Game::Mediator<PanelView> {
 public:
  explicit PanelMediator(std::string name) : _name(std::move(name)) {}
  void Show() override {
    _closeId = View()->closePressed.Add([this] { OnCloseButtonClick(); });
    gJournal.push_back(_name + " show");
  }
  void Hide() override {
    View()->closePressed.Remove(_closeId);
    gJournal.push_back(_name + " hide");
    if (onHide) onHide(*this);
  }
  // Lets a test look at the HUD manager from inside a Hide.
  static inline std::function<void(PanelMediator&)> onHide;

  const std::string& Name() const { return _name; }
  void OnCloseButtonClick() {
    gJournal.push_back(_name + " close");
    InternalHide();
  }

 private:
  std::string _name;
  engine::Signal<>::Id _closeId = 0;
};
class OtherMediator : public Game::Mediator<OtherView> {
 public:
  void Show() override { gJournal.push_back("other show"); }
  void Hide() override { gJournal.push_back("other hide"); }
};

class HudManagerTest : public testing::Test {
 protected:
  void SetUp() override {
    gJournal.clear();
    auto& scene = _world.LoadEmpty();
    engine::Node* game = scene.CreateRoot("Game");
    _gameView = game->AddComponent<Game::GameView>();
    engine::Node* panel = game->CreateChild("Panel");
    panel->SetActive(false);
    _panel = panel->AddComponent<PanelView>();
    engine::Node* other = game->CreateChild("Other");
    other->SetActive(false);
    _gameView->Huds = {other->AddComponent<OtherView>(), _panel};
    _context.Install(&_injector, &_hudManager, _gameView);
    _context.ApplyInstall();
  }
  void TearDown() override { PanelMediator::onHide = nullptr; }

  // What a hiding screen sees: whether it is still the single screen or still listed, and how many
  // additional screens are open.
  void RecordWhatHideSees() {
    PanelMediator::onHide = [this](PanelMediator& hiding) {
      const auto& listed = _hudManager.AdditionalHuds();
      const bool isListed =
          std::any_of(listed.begin(), listed.end(), [&](const auto& open) { return open.get() == &hiding; });
      gJournal.push_back(hiding.Name() + " sees " + std::to_string(listed.size()) +
                         (isListed ? " listed" : "") + (_hudManager.OpenedHud() == &hiding ? " single" : ""));
    };
  }

  testing_support::TestWorld _world;
  Game::Context _context;
  Game::Injector _injector{&_context};
  HudManager _hudManager;
  Game::GameView* _gameView = nullptr;
  PanelView* _panel = nullptr;
};

TEST_F(HudManagerTest, ShowAdditionalFindsTheViewOfItsExactTypeAndShowsIt) {
  auto* mediator = _hudManager.ShowAdditional<PanelMediator>("a");
  EXPECT_EQ(mediator->View(), _panel);
  EXPECT_TRUE(_panel->IsActive());
  EXPECT_EQ(gJournal, (std::vector<std::string>{"panel on", "a show"})) << "the view wakes before Show";
  EXPECT_EQ(_hudManager.AdditionalHuds().size(), 1u);
}

TEST_F(HudManagerTest, HideAdditionalClosesEveryScreenOfTheTypeNewestFirst) {
  _hudManager.ShowAdditional<PanelMediator>("a");
  _hudManager.ShowAdditional<OtherMediator>();
  _hudManager.ShowAdditional<PanelMediator>("b");
  gJournal.clear();
  _hudManager.HideAdditional<PanelMediator>();
  EXPECT_EQ(gJournal, (std::vector<std::string>{"panel off", "b hide", "a hide"}));
  ASSERT_EQ(_hudManager.AdditionalHuds().size(), 1u);
  EXPECT_NE(dynamic_cast<OtherMediator*>(_hudManager.AdditionalHuds()[0].get()), nullptr);
  _world.engine.Frame(0.02f);  // the closed mediators are freed at the end of the frame
}

TEST_F(HudManagerTest, AClosingScreenIsStillOpenWhileItHides) {
  _hudManager.ShowAdditional<PanelMediator>("a");
  _hudManager.ShowAdditional<OtherMediator>();
  _hudManager.ShowAdditional<PanelMediator>("b");
  RecordWhatHideSees();
  gJournal.clear();
  _hudManager.HideAdditional<PanelMediator>();
  EXPECT_EQ(gJournal, (std::vector<std::string>{"panel off", "b hide", "b sees 3 listed", "a hide",
                                                "a sees 2 listed"}));

  _hudManager.ShowSingle<PanelMediator>("first");
  gJournal.clear();
  _hudManager.ShowSingle<PanelMediator>("second");  // replaces the first
  _hudManager.HideSingle();
  EXPECT_EQ(gJournal,
            (std::vector<std::string>{"panel off", "first hide", "first sees 1 single", "panel on",
                                      "second show", "panel off", "second hide", "second sees 1 single"}));
  EXPECT_EQ(_hudManager.OpenedHud(), nullptr);
}

TEST_F(HudManagerTest, TwoMediatorsOfOneTypeShareTheViewAndItsButton) {
  auto* a = _hudManager.ShowAdditional<PanelMediator>("a");
  auto* b = _hudManager.ShowAdditional<PanelMediator>("b");
  EXPECT_EQ(a->View(), b->View());
  gJournal.clear();
  _panel->closePressed.Invoke();
  EXPECT_EQ(gJournal, (std::vector<std::string>{"a close", "panel off", "a hide", "b close", "b hide"}));
  EXPECT_FALSE(_panel->IsActive());
  EXPECT_EQ(_hudManager.AdditionalHuds().size(), 2u) << "a screen that closes itself stays listed";
  _hudManager.HideAdditional<PanelMediator>();
  EXPECT_TRUE(_hudManager.AdditionalHuds().empty());
}

TEST_F(HudManagerTest, ShowSingleReplacesTheSingleScreen) {
  _hudManager.ShowSingle<PanelMediator>("a");
  _hudManager.ShowSingle<PanelMediator>("b");
  EXPECT_EQ(gJournal,
            (std::vector<std::string>{"panel on", "a show", "panel off", "a hide", "panel on", "b show"}));
  EXPECT_TRUE(_hudManager.AdditionalHuds().empty());
  _hudManager.HideSingle();
  EXPECT_EQ(_hudManager.OpenedHud(), nullptr);
  EXPECT_FALSE(_panel->IsActive());
}

TEST_F(HudManagerTest, ScreenWithoutAViewInTheGameViewCannotOpen) {
  _gameView->Huds = {_panel};
  EXPECT_THROW(_hudManager.ShowAdditional<OtherMediator>(), std::logic_error);
  EXPECT_TRUE(_hudManager.AdditionalHuds().empty());
}

}  // namespace
