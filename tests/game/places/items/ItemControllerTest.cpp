/*
 * Checks an item's two jobs without a running game: deciding whether a point lies within its
 * radius, and reporting to subscribers that it was finished or stepped on. The item sits on a bare
 * node in a small test world, and a listener records each report it receives.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/places/items/ItemController.h"
#include "support/TestWorld.h"

namespace Game {
namespace {

// Counts what an item reports.
struct ItemListener {
  // Keeps plain pointers in order of arrival, so the tests can check both which item reported and
  // how often.
  std::vector<ItemController*> finished;
  std::vector<ItemController*> onItem;
  void OnItemFinished(ItemController* item) { finished.push_back(item); }
  void OnPlayerOnItem(ItemController* item) { onItem.push_back(item); }
};

class ItemControllerTest : public testing::Test {
 protected:
  testing_support::TestWorld world;
  // Initialised from the world, so it has to be declared after it.
  engine::Node* spot = world.LoadEmpty().CreateRoot("Spot");
};

TEST_F(ItemControllerTest, UnderMeansStrictlyCloserThanTheRadiusHeightIncluded) {
  spot->SetPosition({2.0f, 0.0f, 3.0f});
  const ItemController item(spot, 1.0f, ItemType::BuyUpdate);
  struct Case {
    glm::vec3 point;
    bool under;
  };
  // The last point is 0.6 off on each axis: about 0.85 away on the floor, inside the radius of 1,
  // but about 1.04 away with height counted, so it is outside.
  for (const Case& c : std::vector<Case>{{{2.0f, 0.0f, 3.0f}, true},
                                         {{2.9f, 0.0f, 3.0f}, true},
                                         {{3.0f, 0.0f, 3.0f}, false},   // exactly at the radius
                                         {{2.0f, 1.0f, 3.0f}, false},   // straight above, at the radius
                                         {{2.6f, 0.6f, 3.6f}, false}})  // within on the floor, not in 3D
    EXPECT_EQ(item.IsUnder(c.point), c.under) << c.point.x << "," << c.point.y << "," << c.point.z;
}

TEST_F(ItemControllerTest, EventsCarryTheItemAndStopOnceTheHandlerLeaves) {
  ItemController item(spot, 1.0f, ItemType::Clean);
  EXPECT_EQ(item.Type(), ItemType::Clean);
  // A new item starts with no working time; both durations are zero until something sets them.
  EXPECT_EQ(item.Model().Duration, 0.0f);
  EXPECT_EQ(item.Model().DurationNominal, 0.0f);
  // Without listeners nothing happens.
  item.FireItemFinished();
  item.FirePlayerOnItem();

  ItemListener listener;
  // The listeners are kept in variables because the same values are needed again to remove them.
  const auto finished = ItemController::ItemEvent::Listener::Of<&ItemListener::OnItemFinished>(&listener);
  const auto onItem = ItemController::ItemEvent::Listener::Of<&ItemListener::OnPlayerOnItem>(&listener);
  item.ITEM_FINISHED.Add(finished);
  item.PLAYER_ON_ITEM.Add(onItem);
  item.FirePlayerOnItem();
  item.FireItemFinished();
  EXPECT_EQ(listener.onItem, std::vector<ItemController*>{&item});
  EXPECT_EQ(listener.finished, std::vector<ItemController*>{&item});

  // A place's handler unsubscribes first thing; later reports reach nobody.
  item.ITEM_FINISHED.Remove(finished);
  item.FireItemFinished();
  // The second report went unheard: the count stays at the 1 from before the removal.
  EXPECT_EQ(listener.finished.size(), 1u);
  item.PLAYER_ON_ITEM.Remove(onItem);
}

}  // namespace
}  // namespace Game
