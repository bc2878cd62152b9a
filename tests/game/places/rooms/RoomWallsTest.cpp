/*
 * Takes two rooms of a loaded gym from hidden to bought and checks at each step which walls,
 * shell, purchase spot and cash pile show. Stored values are set before Boot, because loading the
 * gym reads them; later changes go through the manager, saved first and then announced. Look
 * reduces a level-drawn part to one number, which for a visible part is the player's level minus
 * one in these tests.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/store/PlayerPrefs.h"
#include "game/economy/cash/CashPileView.h"
#include "game/places/entity/EntityHudView.h"
#include "game/places/items/ConstructionItemView.h"
#include "game/places/items/ItemView.h"
#include "game/places/rooms/RoomController.h"
#include "game/places/rooms/RoomView.h"
#include "support/PlacesGymFixture.h"

namespace {

using engine::PlayerPrefs;
using Game::RoomController;
using testing_support::PlacesGym;

// Compared as text with what StateOf returns. A name that differs in one letter would make BuyOn
// stop before its first step.
constexpr char kHidden[] = "Game.Level.Room.RoomState.RoomHiddenState";
constexpr char kReady[] = "Game.Level.Room.RoomState.RoomReadyToPurchaseState";
constexpr char kAvailable[] = "Game.Level.Room.RoomState.RoomAvailableState";

// The parts of the shipped room template that are drawn by the player's level.
constexpr const char* kShell = "ShellWalls/Shell";
constexpr const char* kBack = "Walls/Back/Mesh";
constexpr const char* kLeft = "Walls/Left/Mesh";
constexpr const char* kRight = "Walls/Right/Mesh";
constexpr const char* kFront = "Front";

// Which look of a room's level-drawn part shows: its index, or -1 when none does (or the part is off).
int Look(RoomController& room, const char* part) {
  engine::Node* node = room.View().node().Find(part);
  if (node == nullptr) {
    ADD_FAILURE() << "the room has no " << part;
    // ADD_FAILURE does not end the function, so a value is still needed; -2 keeps a missing part
    // apart from a hidden one.
    return -2;
  }
  // A look can keep its own flag while a parent is off, so the whole chain is checked before the
  // looks are.
  if (!node->activeInHierarchy()) return -1;
  const auto& meshes = node->GetComponent<Game::ConstructionItemView>()->Meshes();
  for (size_t i = 0; i < meshes.size(); ++i)
    if (meshes[i]->activeSelf()) return static_cast<int>(i);
  return -1;
}

// A null component counts as not shown.
template <class TComponent>
bool Shown(const TComponent* component) {
  return component != nullptr && component->node().activeInHierarchy();
}

// Two areas (2 needs level 2 and 100 cash) and a room in each: room A (bought from the start) backs onto
// area 2; room B (10 cash once progress is 5) has its left wall toward area 1 and its back toward none.
class RoomWalls : public testing::Test {
 protected:
  RoomWalls() : gym("rooms_gym.json") {}

  // Called by each test rather than by the constructor, so that the test can fill the stored
  // values first.
  void Boot() {
    gym.Boot();
    ASSERT_EQ(gym.game.Manager().Rooms.size(), 2u);
  }
  RoomController& RoomA() const { return *gym.game.Manager().Rooms[0]; }
  RoomController& RoomB() const { return *gym.game.Manager().Rooms[1]; }
  // The model is saved before the event is fired, so whoever answers the event finds the new level
  // in it.
  void SetLevel(int lvl) {
    gym.game.Manager().Model.SaveLvl(lvl);
    gym.game.Manager().FireLevelChanged(lvl);
  }
  template <class TPlace>
  void BuyOn(TPlace& place, const std::string& stateWhileBuying) {
    // Stands on the spot again and again until the place leaves the given state. The limit of 200
    // turns lets a purchase that cannot go through end in the caller's assertion instead of an
    // endless loop.
    for (int i = 0; i < 200 && PlacesGym::StateOf(place) == stateWhileBuying; ++i)
      gym.game.StandOn(place.ItemBuyUpdate());
  }

  PlacesGym gym;
};

TEST_F(RoomWalls, ARoomShowsNothingUntilItsAreaIsBoughtThenItsShellAndSpotThenItsWallsAndPile) {
  PlayerPrefs::SetInt("HotelLvl2", 1);
  // 500 cash covers both purchases below, 100 for the area and 10 for room B.
  PlayerPrefs::SetString("model", R"({"Cash":500,"Hotel":2})");
  Boot();
  ASSERT_EQ(PlacesGym::StateOf(RoomA()), kAvailable);
  EXPECT_EQ(Look(RoomA(), kShell), -1);
  EXPECT_EQ(Look(RoomA(), kBack), 0);
  EXPECT_EQ(Look(RoomA(), kFront), 0);

  ASSERT_EQ(PlacesGym::StateOf(RoomB()), kHidden);
  for (const char* part : {kShell, kBack, kLeft, kRight, kFront}) EXPECT_EQ(Look(RoomB(), part), -1) << part;
  EXPECT_FALSE(RoomB().View().MeshesHolder()->activeSelf());
  EXPECT_FALSE(RoomB().View().HudView()->node().activeSelf());
  EXPECT_FALSE(Shown(RoomB().View().ItemBuyUpdateView()));
  EXPECT_FALSE(Shown(RoomB().View().CashPileView()));

  // Area 2 needs this level, so it has to be raised before BuyOn can succeed there.
  SetLevel(2);
  EXPECT_EQ(Look(RoomB(), kShell), -1) << "the shell waits for its area";
  EXPECT_EQ(Look(RoomA(), kRight), 1) << "a bought room's walls follow the level";
  BuyOn(gym.Area(2), "Game.Level.Area.AreaState.AreaReadyToPurchaseState");
  ASSERT_TRUE(gym.Area(2).Model().IsPurchased());
  EXPECT_EQ(PlacesGym::StateOf(RoomB()), kHidden) << "no progress yet";
  // The shell depends on the area and not on the room's state: it shows while room B is still
  // hidden, at look 1 for level 2.
  EXPECT_EQ(Look(RoomB(), kShell), 1);
  EXPECT_EQ(Look(RoomB(), kBack), -1);
  EXPECT_EQ(Look(RoomA(), kBack), -1) << "room A's wall toward area 2 goes with that area's purchase";
  EXPECT_EQ(Look(RoomA(), kRight), 1) << "and its own walls stay";

  // Five is exactly the progress at which room B goes on sale.
  gym.game.Manager().Model.SaveProgress(5);
  gym.game.Manager().FireProgressChanged(5);
  ASSERT_EQ(PlacesGym::StateOf(RoomB()), kReady);
  EXPECT_TRUE(RoomB().View().HudView()->node().activeSelf());
  EXPECT_TRUE(Shown(RoomB().View().ItemBuyUpdateView()));
  EXPECT_FALSE(Shown(RoomB().View().CashPileView())) << "no pile before the room is bought";
  SetLevel(3);
  EXPECT_EQ(Look(RoomB(), kShell), 2) << "for sale, the shell follows the level";
  for (const char* part : {kBack, kLeft, kRight, kFront}) EXPECT_EQ(Look(RoomB(), part), -1) << part;

  BuyOn(RoomB(), kReady);
  ASSERT_EQ(PlacesGym::StateOf(RoomB()), kAvailable);
  // The purchase swaps the shell for the walls, which start at the current level's look, 2 for
  // level 3, and not at the one from when the room went on sale.
  EXPECT_EQ(Look(RoomB(), kShell), -1);
  EXPECT_EQ(Look(RoomB(), kFront), 2);
  EXPECT_EQ(Look(RoomB(), kRight), 2);
  EXPECT_EQ(Look(RoomB(), kBack), 2) << "a wall toward no area stands for good";
  EXPECT_EQ(Look(RoomB(), kLeft), -1) << "area 1 is bought: the wall toward it is gone as the room opens";
  EXPECT_TRUE(RoomB().View().MeshesHolder()->activeSelf());
  EXPECT_TRUE(Shown(RoomB().View().ItemBuyUpdateView()));
  EXPECT_TRUE(Shown(RoomB().View().CashPileView()));
}

// Walls toward areas bought in an earlier session do not come back when the gym loads again.
TEST_F(RoomWalls, WallsTowardBoughtAreasAreAlreadyGoneAtLevelStart) {
  // Both purchases come from the store and nothing is bought during the test, so the walls have to
  // be settled while the gym loads.
  PlayerPrefs::SetInt("HotelLvl2", 2);
  PlayerPrefs::SetInt("IsPurchasedHotel2Area2", 1);
  PlayerPrefs::SetInt("IsPurchasedHotel2Equipment1", 1);
  Boot();
  ASSERT_EQ(PlacesGym::StateOf(RoomB()), kAvailable);
  EXPECT_EQ(Look(RoomA(), kBack), -1);
  EXPECT_EQ(Look(RoomB(), kLeft), -1);
  EXPECT_EQ(Look(RoomB(), kBack), 1);
  EXPECT_EQ(Look(RoomB(), kShell), -1);
}

}  // namespace
