/*
 * Checks how a pile turns an amount of cash into packs and where each pack lies, without the cash
 * module. A change to the place reaches the view through the controller; the view then asks for
 * packs one at a time through its two events, and PackMover answers by changing the view's list
 * during the call. Since nothing flies, the list is up to date when SetPile returns and no frames
 * are needed in between.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/NodeTreeBuilder.h"
#include "game/economy/cash/CashComponents.h"
#include "game/economy/cash/CashPileController.h"
#include "game/economy/cash/CashPileView.h"
#include "game/places/entity/EntityModel.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

namespace Game {
namespace {

using nlohmann::json;

struct Place : EntityModel {
  Place() : EntityModel("Hotel2Room1", 0, EntityType::Room) {}
  int32_t GetLvlLength() const override { return 1; }
  void GetUpdatedValues() override {}
};

// Plays the cash module's part: a pack asked into a slot lies there at once, a pack asked to the player
// leaves the pile. Keeps what was asked, in order.
struct PackMover {
  // The number after "in" is the list's size before the pack is added, which is the slot that it
  // takes.
  std::vector<std::string> asked;
  void OnFlyToPile(CashPileView* view, glm::vec3 slot) {
    asked.push_back("in " + std::to_string(view->Cashes().size()));
    slots.push_back(slot);
    // A null entry is enough, because these tests only look at how many packs the list holds.
    view->Cashes().push_back(nullptr);
  }
  void OnFlyToPlayer(CashPileView* view, int index) {
    asked.push_back("out " + std::to_string(index));
    view->Cashes().erase(view->Cashes().begin() + index);
  }
  std::vector<glm::vec3> slots;
};

class CashPileViewTest : public testing::Test {
 protected:
  // The events are connected before the controller is made, so no request from the view can go
  // unanswered.
  void SetUp() override {
    RegisterCashComponents();
    _pileNode = Build({{"name", "Pile"},
                       {"position", {10, 0, 5}},
                       {"components", {{{"type", "CashPileView"}, {"_marker", "./Marker"}}}},
                       {"children", {{{"name", "Marker"}}}}});
    _view = _pileNode->GetComponent<CashPileView>();
    _view->CASH_FLY_TO_PILE.Add(Delegate<CashPileView*, glm::vec3>::Of<&PackMover::OnFlyToPile>(&_mover));
    _view->CASH_FLY_TO_PLAYER.Add(Delegate<CashPileView*, int>::Of<&PackMover::OnFlyToPlayer>(&_mover));
    _pile = std::make_unique<CashPileController>(_view, &_place);
  }
  void TearDown() override {
    // The controller is released while the view and the place still exist. The check covers a
    // SetUp that ended before making it.
    if (_pile != nullptr) _pile->Dispose();
  }

  engine::Node* Build(const json& node) {
    engine::NodeTreeBuilder builder("pile-test");
    builder.BuildScene({{"nodes", {node}}});
    // References such as "./Marker" are paths to other nodes, so they can be resolved only once
    // the whole tree is built, and before the root is handed to the scene.
    builder.ResolveReferences();
    engine::Node* root = _scene.AddRoot(std::move(builder.TakeRoots().front()));
    _world.engine.Frame(0.02f);
    return root;
  }

  void SetPile(int64_t cash) {
    // The amount goes in first, since SetChanged makes the controller redraw at once from what the
    // place holds.
    _place.Cash = cash;
    _place.SetChanged();
  }

  // Declared first and so destroyed last, because the controller is given its address.
  Place _place;
  testing_support::TestWorld _world;
  engine::Scene& _scene = _world.LoadEmpty();
  engine::Node* _pileNode = nullptr;
  CashPileView* _view = nullptr;
  PackMover _mover;
  std::unique_ptr<CashPileController> _pile;
};

// The steps build on each other. From 70 to 35 the pile goes from seven packs to three, so packs 6
// to 3 leave; from 35 to 15 it keeps one, so 2 and 1 leave. The drawn amount follows the cash even
// when no pack moves, as from 10 to 19.
TEST_F(CashPileViewTest, ShowsOnePackPerTenAndMovesOnlyWhole) {
  EXPECT_FALSE(_pileNode->Find("Marker")->activeSelf());
  struct Step {
    int64_t cash;
    std::vector<std::string> asked;
  };
  const std::vector<Step> steps = {
      {9, {}},
      {10, {"in 0"}},
      {19, {}},  // less than a pack more
      {69, {"in 1", "in 2", "in 3", "in 4", "in 5"}},
      {70, {"in 6"}},
      {35, {"out 6", "out 5", "out 4", "out 3"}},  // the top packs leave first
      {15, {"out 2", "out 1"}},
      {15, {}},
      {0, {"out 0"}},
  };
  for (const Step& step : steps) {
    _mover.asked.clear();
    SetPile(step.cash);
    EXPECT_EQ(_mover.asked, step.asked) << step.cash;
    EXPECT_EQ(_view->DrawnCash(), step.cash);
  }
}

// Six slots make a layer, centred on the pile's own position of (10, 0, 5). The second row runs
// backwards, so slot 3 lies beside slot 2.
TEST_F(CashPileViewTest, SlotsRunInASerpentineOfThreeByTwoPerLayer) {
  SetPile(70);
  const float x = 0.287f, y = 0.039f, z = 0.231f, layer = 0.078f;
  const std::vector<glm::vec3> expected = {
      {10 - x, y, 5 - z},         {10, y, 5 - z}, {10 + x, y, 5 - z},  // first row, to the right
      {10 + x, y, 5 + z},         {10, y, 5 + z}, {10 - x, y, 5 + z},  // second row, back to the left
      {10 - x, y + layer, 5 - z},                                      // the seventh starts the second layer
  };
  ASSERT_EQ(_mover.slots.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(_mover.slots[i].x, expected[i].x, 1e-5f) << i;
    EXPECT_NEAR(_mover.slots[i].y, expected[i].y, 1e-5f) << i;
    EXPECT_NEAR(_mover.slots[i].z, expected[i].z, 1e-5f) << i;
  }
  EXPECT_EQ(_view->FirstPlacePos(), _mover.slots[0]);
  // Layers stack on without limit.
  _view->GeneratePackPosition(19);
  // Index 18 is the first slot after three full layers of six, so it sits three layers up, in the
  // same corner as slot 0.
  EXPECT_NEAR(_view->GetPackPosition(18).y, y + 3 * layer, 1e-5f);
  EXPECT_NEAR(_view->GetPackPosition(18).x, 10 - x, 1e-5f);
}

TEST_F(CashPileViewTest, APileBeyondTwoToTheThirtyOneShowsAtMostTheCap) {
  // 2^40 at 10 a pack would be about 110 billion packs, more than a 32-bit count can hold, so the
  // cap must apply before the number is narrowed.
  SetPile(int64_t{1} << 40);
  EXPECT_EQ(_view->Cashes().size(), static_cast<size_t>(CashPileView::kMaxPacks));
  SetPile((int64_t{1} << 40) - 1000);
  EXPECT_EQ(_view->Cashes().size(), static_cast<size_t>(CashPileView::kMaxPacks));
  _mover.asked.clear();
  SetPile(25);
  EXPECT_EQ(_view->Cashes().size(), 2u);
  EXPECT_EQ(_mover.asked.front(), "out " + std::to_string(CashPileView::kMaxPacks - 1));
}

TEST_F(CashPileViewTest, APackOfNothingIsRefusedNamingThePile) {
  testing_support::LogCapture log;
  // Announced before Build, because the exception is raised and caught while the pile is being
  // built and given its first frame.
  _world.ExpectCaughtExceptions(1);
  engine::Node* broken =
      Build({{"name", "Broken"}, {"components", {{{"type", "CashPileView"}, {"DollarsPerPack", 0}}}}});
  ASSERT_FALSE(log.lines.empty());
  EXPECT_NE(
      log.lines.back().condition.find("CashPileView at Broken: DollarsPerPack must be at least 1, not 0"),
      std::string::npos)
      << log.lines.back().condition;
  // It draws nothing rather than dividing by zero.
  broken->GetComponent<CashPileView>()->UpdatePile(500);
  EXPECT_TRUE(broken->GetComponent<CashPileView>()->PackPositions().empty());
}

}  // namespace
}  // namespace Game
