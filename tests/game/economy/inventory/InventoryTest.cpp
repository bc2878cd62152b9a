/*
 * Boots a gym from a stored model and checks how the model's carried items become towels in the
 * scene. The model's Inventories list is the source: SetChanged after an edit makes the stack
 * follow it, and PlayerInventoriesMap holds the drawn towels keyed by slot. A flying towel shares
 * the towel pool and the Inventories() list with the stack but stays out of that map. The pool's
 * instance count therefore shows whether views were given back. The stored model has to be written
 * before Boot for the game to start from it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/log/EngineLog.h"
#include "engine/scene/Node.h"
#include "engine/store/PlayerPrefs.h"
#include "game/economy/inventory/InventoryController.h"
#include "game/economy/inventory/InventoryModule.h"
#include "game/economy/inventory/InventoryModuleView.h"
#include "game/economy/inventory/InventoryView.h"
#include "game/ui/ComponentPoolFactory.h"
#include "support/TowelsGym.h"

namespace {

using Game::InventoryType;
using Game::Level::Inventory::InventoryController;
using testing_support::TowelsGym;

class InventoryTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::PlayerPrefs::SetString("model", R"({"Cash":0,"Hotel":2,"Inventories":[2,2,2]})");
    gym.Boot();
  }

  // Copies the controllers in the map's iteration order. The tests use index i of the copy as slot
  // i, which fits here because the stored towels fill slots 0 to 2 without a gap.
  std::vector<InventoryController*> Stack() const {
    std::vector<InventoryController*> stack;
    for (const auto& [index, inventory] : gym.Inventory().PlayerInventoriesMap()) stack.push_back(inventory);
    return stack;
  }
  Game::ComponentPoolFactory& Towels() const {
    return *gym.game.Find<Game::Level::Inventory::InventoryModuleView>()->TowelPool;
  }
  static float Apart(const glm::vec3& a, const glm::vec3& b) { return glm::length(a - b); }

  TowelsGym gym;
};

TEST_F(InventoryTest, ALoadedGameShowsItsTowelsStackedOnThePlayerAtOnce) {
  const std::vector<InventoryController*> stack = Stack();
  ASSERT_EQ(stack.size(), 3u);
  for (size_t i = 0; i < stack.size(); ++i) {
    EXPECT_EQ(stack[i]->Type(), InventoryType::Towel);
    EXPECT_LT(Apart(stack[i]->node().position(), gym.Player().GetInventoryPosition(static_cast<int>(i))),
              1e-4f)
        << "slot " << i << ", 0.1 above the one below";
    EXPECT_TRUE(stack[i]->node().activeInHierarchy());
  }
  EXPECT_EQ(Towels().CountInstances(), 3u);
}

TEST_F(InventoryTest, TheStackTrailsThePlayerByAFixedShareEachTick) {
  const glm::vec3 before = Stack()[2]->node().position();
  gym.PutPlayerAt(gym.Player().Node().position() + glm::vec3(1.0f, 0.0f, 0.0f));
  // One tick closes 80% of the gap, so a slot that moved 1 unit leaves the towel 0.2 short of it.
  // After ten more ticks 0.2 to the power of 11 is left, far below the 1e-4 tolerance.
  gym.game.RunFrames(1);
  const glm::vec3 slot = gym.Player().GetInventoryPosition(2);
  EXPECT_LT(Apart(Stack()[2]->node().position(), before + (slot - before) * 0.8f), 1e-4f);
  gym.game.RunFrames(10);
  EXPECT_LT(Apart(Stack()[2]->node().position(), slot), 1e-4f);
}

TEST_F(InventoryTest, TheStackIsRebuiltOnlyWhenTheCarriedCountChanges) {
  const std::vector<InventoryController*> before = Stack();
  Game::GameModel& model = gym.game.Manager().Model;
  // Listeners are told of a change, but the carried count is still 3, so the very same controller
  // pointers must remain.
  model.Cash += 10;
  model.SetChanged();
  EXPECT_EQ(Stack(), before) << "a change that keeps the count leaves the stack alone";
  model.Inventories.pop_back();
  model.SetChanged();
  ASSERT_EQ(Stack().size(), 2u);
  EXPECT_EQ(Towels().CountInstances(), 2u) << "the old stack went back to the pool";
  for (size_t i = 0; i < 2; ++i)
    EXPECT_LT(Apart(Stack()[i]->node().position(), gym.Player().GetInventoryPosition(static_cast<int>(i))),
              1e-4f);
}

TEST_F(InventoryTest, AFlyingTowelGoesStraightToItsEndWithATrailAndIsTakenAwayOnArrival) {
  const glm::vec3 start(2.0f, 1.0f, 0.0f);
  const glm::vec3 end(-1.0f, 2.0f, 3.0f);
  const float flyTime = 0.3f;
  const float dt = gym.game.dt();
  gym.game.Manager().FireFlyInventoryItem(InventoryType::Towel, start, end, flyTime);
  ASSERT_EQ(gym.Inventory().Inventories().size(), 4u);
  // The flying towel is appended after the three carried ones, so it is the last entry.
  InventoryController* flying = gym.Inventory().Inventories().back();
  EXPECT_EQ(Stack().size(), 3u) << "a flying towel is not part of the stack";
  engine::Node& trail = flying->View()->Trail()->node();
  EXPECT_TRUE(trail.activeSelf());

  gym.game.RunFrames(10);
  const float t = 9 * dt / flyTime;  // the tenth tick places it for the time flown before it
  EXPECT_LT(Apart(flying->node().position(), start + (end - start) * t), 1e-4f) << "on the straight line";
  // This stops about two ticks short of the fly time, and the 4 ticks below pass it by about two,
  // so the arrival falls between the two size checks.
  gym.game.RunSeconds(flyTime - 12 * dt);
  EXPECT_EQ(gym.Inventory().Inventories().size(), 4u) << "still in the air";
  // Taken while the controller is still listed, because the checks below read the node after the
  // entry has gone.
  engine::Node& node = flying->node();
  gym.game.RunFrames(4);
  EXPECT_EQ(gym.Inventory().Inventories().size(), 3u) << "taken away within a tick of its fly time";
  EXPECT_EQ(node.position(), end);
  EXPECT_FALSE(trail.activeSelf());
  EXPECT_EQ(Towels().CountInstances(), 3u) << "its view is back in the pool";
}

// A stored game may carry toilet paper, which nothing draws: it stays carried and saved, the towels around
// it keep their slots, one warning tells of it, and the game starts.
TEST(InventoryUndrawn, AToiletPaperEntryStaysCarriedUndrawnAndTheGamePlaysOn) {
  TowelsGym gym;
  // Type 1 is toilet paper and type 2 is a towel, so the towel sits at index 1 and must keep key 1
  // instead of moving down to 0.
  engine::PlayerPrefs::SetString("model", R"({"Cash":0,"Hotel":2,"Inventories":[1,2,1]})");
  gym.Boot();
  const std::string warning = "Warning. No pool for carried item type 1; it stays carried but is not drawn";
  const auto warnings = [&gym, &warning] {
    const std::vector<std::string> lines = gym.game.LogLines(engine::LogType::Warning);
    return std::count(lines.begin(), lines.end(), warning);
  };
  ASSERT_NE(gym.Player().CurrentState(), nullptr) << "the play state started";
  const auto& stack = gym.Inventory().PlayerInventoriesMap();
  ASSERT_EQ(stack.size(), 1u);
  ASSERT_EQ(stack.count(1), 1u) << "the towel keeps its own slot";
  EXPECT_LT(glm::length(stack.at(1)->node().position() - gym.Player().GetInventoryPosition(1)), 1e-4f);
  EXPECT_EQ(warnings(), 1);

  Game::GameModel& model = gym.game.Manager().Model;
  // The list is now paper, towel, paper, towel, so two towels are drawn, and the request to fly
  // paper must leave that count at 2.
  model.Inventories.push_back(InventoryType::Towel);
  model.SetChanged();
  gym.game.Manager().FireFlyInventoryItem(InventoryType::ToiletPaper, glm::vec3(0.0f), glm::vec3(1.0f), 0.3f);
  gym.game.RunFrames(2);
  EXPECT_EQ(gym.Inventory().PlayerInventoriesMap().size(), 2u);
  EXPECT_EQ(gym.Inventory().Inventories().size(), 2u) << "no toilet paper flies";
  EXPECT_EQ(warnings(), 1) << "rebuilding the stack does not log again";
  EXPECT_EQ(gym.CarriedInStore(), 3u) << "the stored record keeps its entries";
  EXPECT_EQ(model.Inventories,
            (std::vector<InventoryType>{InventoryType::ToiletPaper, InventoryType::Towel,
                                        InventoryType::ToiletPaper, InventoryType::Towel}));
}

}  // namespace
