#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/scene/Node.h"
#include "game/places/items/FloorRingView.h"
#include "game/places/items/ItemController.h"
#include "game/places/items/WorkSpotRingModule.h"
#include "support/FirstStepsGym.h"

namespace {

using Game::ItemController;

class WorkSpotRingTest : public ::testing::Test {
 protected:
  Game::WorkSpotRingModule& Rings() const { return gym.Module<Game::WorkSpotRingModule>(); }
  // The ring drawn around the item after the last frame, or none.
  const Game::FloorRingView* RingAround(const ItemController& item) const {
    const auto& ringed = Rings().Ringed();
    for (size_t i = 0; i < ringed.size(); ++i)
      if (ringed[i] == &item) return &Rings().RingOf(i);
    return nullptr;
  }
  bool Worked(const Game::FloorRingView& ring) const {
    return ring.Color() == glm::vec4(0.45f, 0.92f, 0.4f, 1.0f);
  }

  testing_support::FirstStepsGym gym;
};

// The desk with a customer to check in and the machine left used each get a ring as wide as their reach;
// the ring of the item being worked stays, in the worked colour, while the player has it out of the
// registry, and goes with the work.
TEST_F(WorkSpotRingTest, ItemsWaitingForThePlayerAreRingedUntilTheirWorkIsDone) {
  gym.Boot();
  ItemController& desk = gym.Desk(0);
  ItemController& machine = gym.Machine(gym.Bench());
  ASSERT_TRUE(gym.RunUntil([&] { return RingAround(desk) != nullptr; }, 5.0f));
  EXPECT_FLOAT_EQ(RingAround(desk)->Radius(), gym.Config().ReceptionItemRadius);
  EXPECT_TRUE(RingAround(desk)->node().activeInHierarchy());
  EXPECT_FALSE(Worked(*RingAround(desk)));
  EXPECT_EQ(RingAround(gym.Desk(1)), nullptr) << "a desk without a countdown waits for nobody";
  EXPECT_EQ(RingAround(machine), nullptr) << "a clean machine waits for nobody";

  bool ringedWhileWorked = true;
  ASSERT_TRUE(gym.StandOn(desk, [&] {
    if (desk.Model().Duration > 0.0f && desk.Model().Duration < desk.Model().DurationNominal) {
      const Game::FloorRingView* ring = RingAround(desk);
      ringedWhileWorked = ringedWhileWorked && ring != nullptr && Worked(*ring);
    }
    return desk.Model().Duration <= 0.0f;
  }));
  EXPECT_TRUE(ringedWhileWorked);
  gym.game.RunFrames(1);
  EXPECT_EQ(RingAround(desk), nullptr) << "the only room is taken: no one waits at the desk";

  ASSERT_TRUE(gym.RunUntil([&] { return RingAround(machine) != nullptr; }, 10.0f));
  EXPECT_FLOAT_EQ(RingAround(machine)->Radius(), gym.Config().RoomItemRadius);
  ASSERT_TRUE(gym.StandOn(machine, [&] { return machine.Model().Duration <= 0.0f; }));
  gym.game.RunFrames(1);
  EXPECT_EQ(RingAround(machine), nullptr);
  EXPECT_EQ(gym.game.caughtExceptions(), 0);
}

// Reach is measured in three dimensions: an item above the floor reaches less far along it, and one
// higher than its reach is ringed nowhere.
TEST_F(WorkSpotRingTest, TheRingShowsTheReachWhereItMeetsTheFloor) {
  gym.Boot();
  engine::Node& level = gym.game.NodeAt("Level");
  engine::Node* low = level.CreateChild("Shelf");
  low->SetPosition({2.0f, 0.6f, 6.0f});
  engine::Node* high = level.CreateChild("Loft");
  high->SetPosition({-2.0f, 1.5f, 6.0f});
  ItemController onShelf(low, 1.0f, Game::ItemType::Clean);
  ItemController inLoft(high, 1.0f, Game::ItemType::Clean);
  for (ItemController* item : {&onShelf, &inLoft}) {
    item->Model().Duration = item->Model().DurationNominal = 1.0f;
    gym.Manager().AddItem(item);
  }
  gym.game.RunFrames(1);
  ASSERT_NE(RingAround(onShelf), nullptr);
  EXPECT_NEAR(RingAround(onShelf)->Radius(), 0.8f, 1e-4f);
  EXPECT_NEAR(RingAround(onShelf)->node().position().y, gym.Manager().PlayerNode()->position().y, 0.05f);
  ASSERT_NE(RingAround(inLoft), nullptr);
  EXPECT_FALSE(RingAround(inLoft)->node().activeSelf());
  gym.Manager().RemoveItem(&onShelf);
  gym.Manager().RemoveItem(&inLoft);
  gym.game.RunFrames(1);
}

}  // namespace
