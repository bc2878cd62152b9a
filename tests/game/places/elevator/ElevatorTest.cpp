/*
 * Walks an elevator through its states, from hidden to purchased, and then uses the gym list it
 * unlocks to travel between gyms 2 and 3. Each test seeds PlayerPrefs before Boot, because the
 * booted game takes its level, cash and purchases from there. Progress is checked by comparing
 * full state names, while labels, doors and HUD nodes are checked for what the player would see.
 * The last test builds its own harness, since it has to shorten the scene list before the game
 * exists.
 */
#include <gtest/gtest.h>

#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/characters/player/PlayerController.h"
#include "game/characters/player/PlayerView.h"
#include "game/flow/StateDump.h"
#include "game/places/elevator/ElevatorController.h"
#include "game/places/entity/EntityHudView.h"
#include "game/ui/HudManager.h"
#include "game/ui/huds/HotelSlotView.h"
#include "game/ui/huds/HotelsHudMediator.h"
#include "support/PlacesGymFixture.h"

namespace {

using engine::PlayerPrefs;
using testing_support::PlacesGym;

// State names are compared as whole strings, prefix included, so they have to match exactly what
// StateOf returns.
constexpr char kHidden[] = "Game.Level.Elevator.ElevatorState.ElevatorHiddenState";
constexpr char kWaitForLevel[] = "Game.Level.Elevator.ElevatorState.ElevatorWaitForLevelState";
constexpr char kReady[] = "Game.Level.Elevator.ElevatorState.ElevatorReadyToPurchaseState";
constexpr char kPurchased[] = "Game.Level.Elevator.ElevatorState.ElevatorPurchasedState";

bool DoorOpen(const PlacesGym& gym) {
  return gym.Elevator().View().IsDoorOpen();
}

TEST(Elevator, ShowsWithItsAreaWaitsForTheTopLevelThenOpensToThePlayer) {
  PlacesGym gym;
  PlayerPrefs::SetString("model", R"({"Cash":500,"Hotel":2})");
  gym.Boot();
  Game::ElevatorController& elevator = gym.Elevator();
  Game::EntityHudView& label = *elevator.View().HudView();
  // The number follows the gym's two areas, hence Elevator3 in gym 2. The same node name is the
  // suffix of the key that stores the purchase, IsPurchasedHotel2Elevator3.
  EXPECT_EQ(elevator.View().node().name(), "Hotel2Elevator3");
  EXPECT_EQ(PlacesGym::StateOf(elevator), kHidden);
  EXPECT_FALSE(elevator.View().MeshesHolder()->activeSelf());
  EXPECT_FALSE(label.node().activeSelf());

  // Area 2 bought at level 2: the elevator shows, locked until level 3 (two areas, so three levels).
  gym.game.Manager().Model.SaveLvl(2);
  // The level is saved first, so by the time the bought area reveals the elevator the gym is at
  // level 2, one short of the 3 it asks for.
  gym.MarkAreaBought(2);
  ASSERT_EQ(PlacesGym::StateOf(elevator), kWaitForLevel);
  EXPECT_TRUE(elevator.View().MeshesHolder()->activeSelf());
  EXPECT_EQ(label.Info(), "Level 3");
  EXPECT_EQ(label.Price(), "");
  // Standing on the spot of a locked elevator takes no money: the wallet keeps its full 500.
  gym.game.StandOn(elevator.BuyUpdateItem());
  EXPECT_EQ(gym.game.Manager().Model.Cash, 500);

  gym.game.Manager().Model.SaveLvl(3);
  // Saving a level and announcing it are separate calls; the new state is checked only after both
  // have been made.
  gym.game.Manager().FireLevelChanged(3);
  ASSERT_EQ(PlacesGym::StateOf(elevator), kReady);
  EXPECT_EQ(label.Info(), "New Gym");
  EXPECT_EQ(label.Price(), "<sprite=\"CashIcon\" index=0> 50");
  engine::Node& gymsButton = gym.game.NodeAt("Hud/GamePlay/HotelsButton");
  EXPECT_FALSE(gymsButton.activeSelf());
  // Paying can take many visits to the spot. The limit of 200 turns a purchase that never
  // completes into a failed assertion below instead of an endless loop.
  for (int i = 0; i < 200 && PlacesGym::StateOf(elevator) == kReady; ++i)
    gym.game.StandOn(elevator.BuyUpdateItem());

  ASSERT_EQ(PlacesGym::StateOf(elevator), kPurchased);
  ASSERT_NE(elevator.View().PurchaseVFX(), nullptr);
  EXPECT_TRUE(elevator.View().PurchaseVFX()->isPlaying()) << "the purchase pops";
  // The label asked for 50, so 500 - 50 = 450: repeated standing takes the price once and no more.
  EXPECT_EQ(gym.game.Manager().Model.Cash, 450);
  EXPECT_EQ(PlayerPrefs::GetInt("IsPurchasedHotel2Elevator3"), 1);
  EXPECT_FALSE(label.node().activeSelf());
  // The two spots trade places: the buying spot leaves the registry so it cannot be paid again,
  // and the spot that opens the gym list is registered.
  EXPECT_FALSE(gym.game.Registered(elevator.BuyUpdateItem()));
  EXPECT_TRUE(gym.game.Registered(elevator.ShowHudItem()));
  EXPECT_EQ(elevator.ShowHudItem().Type(), Game::ItemType::ShowHud);
  EXPECT_TRUE(gymsButton.activeSelf())
      << "the overlay offers the gym list once this gym's elevator is bought";

  // The doors follow the player once a second: open closer than 5, shut again farther away.
  engine::Node& player = gym.game.Manager().Player->View()->node();
  const glm::vec3 doors = elevator.View().node().position();
  // The offset lies on one axis, so the distance is simply 4.9, just inside the limit; the later
  // 5.0 sits on the limit and counts as away. Running 1.1 seconds after each move leaves room for
  // at least one check of the once-a-second timer.
  player.SetPosition(doors + glm::vec3(0.0f, 0.0f, -4.9f));
  gym.game.RunSeconds(1.1f);
  EXPECT_TRUE(DoorOpen(gym));
  player.SetPosition(doors + glm::vec3(0.0f, 0.0f, -5.0f));
  gym.game.RunSeconds(1.1f);
  EXPECT_FALSE(DoorOpen(gym));
}

// Finds a gym's slot by its scene index and throws when there is none, so callers can chain on the
// result and a missing slot fails the test with a message. The reference points into the given
// list's slots, so it is used at once and not kept across a change of gym.
Game::HotelSlotView& Slot(const Game::HotelsHudMediator& list, int hotel) {
  for (Game::HotelSlotView* slot : list.Slots())
    if (slot->SlotHotelSceneIndex() == hotel) return *slot;
  throw std::runtime_error("no slot for gym " + std::to_string(hotel));
}

TEST(Elevator, GymListMovesToTheOtherGymAndBackFindingTheFirstAsItWasLeft) {
  PlacesGym gym;
  PlayerPrefs::SetString("model", R"({"Cash":120,"Hotel":2})");
  PlayerPrefs::SetInt("HotelLvl2", 3);
  PlayerPrefs::SetInt("IsPurchasedHotel2Area2", 1);
  PlayerPrefs::SetInt("IsPurchasedHotel2Elevator3", 1);
  gym.Boot();
  // The stored purchase alone is enough: the elevator boots straight into the purchased state,
  // with no payment or level event.
  ASSERT_EQ(PlacesGym::StateOf(gym.Elevator()), kPurchased);
  gym.WaitForSplash();

  gym.game.Click(gym.game.NodeAt("Hud/GamePlay/HotelsButton"));
  auto* hud = gym.game.RootContext().Get<Game::HudManager>();
  // The newest additional HUD is the last in the list. The cast gives null if something else was
  // opened last, which the next assertion catches.
  auto* list = dynamic_cast<Game::HotelsHudMediator*>(hud->AdditionalHuds().back().get());
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->Slots().size(), 2u);
  // A slot shows either the marker or the button: gym 2, where the player stands, has the marker
  // and cannot be chosen, while gym 3 has the button.
  EXPECT_TRUE(Slot(*list, 2).YouAreHereHolder()->activeSelf());
  EXPECT_FALSE(Slot(*list, 2).Button()->node().activeSelf());
  EXPECT_FALSE(Slot(*list, 3).YouAreHereHolder()->activeSelf());
  ASSERT_TRUE(Slot(*list, 3).Button()->node().activeSelf());
  EXPECT_EQ(Game::StateDump::OfLiveGame().root()["screens"][0]["screen"], "HotelsHud");

  gym.game.Click(Slot(*list, 3).Button()->node());
  gym.WaitForSplash();
  EXPECT_EQ(gym.game.Manager().Model.Hotel, 3);
  EXPECT_FALSE(Game::StateDump::OfLiveGame().root().contains("screens"))
      << "the list closed itself when the gym was chosen, though it stays listed";
  EXPECT_EQ(gym.Elevator().View().node().name(), "Hotel3Elevator4");
  EXPECT_EQ(PlacesGym::StateOf(gym.Elevator()), kHidden)
      << "the last gym's elevator waits for its area like any other";
  // No gym follows gym 3, yet its elevator must not report a missing scene 4.
  EXPECT_FALSE(gym.game.Logged("Warning. Hotel Scene Index 4 not found in Build Settings"));
  // Levels are stored per gym: the 3 saved under HotelLvl2 does not count here, so area 2 of gym 3
  // still waits for its level.
  EXPECT_EQ(PlacesGym::StateOf(gym.Area(2)), "Game.Level.Area.AreaState.AreaWaitForLevelState")
      << "gym 3 keeps its own level and places";
  EXPECT_FALSE(gym.game.NodeAt("Hud/GamePlay/HotelsButton").activeSelf());

  // Back through the list, as the elevator's gym-list spot opens it.
  list = gym.game.RootContext().Get<Game::HudManager>()->ShowAdditional<Game::HotelsHudMediator>();
  EXPECT_TRUE(Slot(*list, 3).YouAreHereHolder()->activeSelf());
  gym.game.Click(Slot(*list, 2).Button()->node());
  gym.WaitForSplash();
  EXPECT_EQ(gym.game.Manager().Model.Hotel, 2);
  // Travelling is free: after two moves the wallet still holds the 120 it started with.
  EXPECT_EQ(gym.game.Manager().Model.Cash, 120);
  EXPECT_EQ(PlacesGym::StateOf(gym.Elevator()), kPurchased);
  EXPECT_EQ(PlacesGym::StateOf(gym.Area(2)), "Game.Level.Area.AreaState.AreaPurchasedState");
}

// The last gym's elevator, once bought, is no dead end: standing on its spot opens the gym list, which
// offers the way back to gym 2.
TEST(Elevator, TheLastGymsElevatorLeadsBackToTheGymList) {
  PlacesGym gym;
  // Gym 3 is seeded as finished, with its area and elevator bought. The empty wallet shows that
  // leaving needs no cash.
  PlayerPrefs::SetString("model", R"({"Cash":0,"Hotel":3})");
  PlayerPrefs::SetInt("HotelLvl3", 3);
  PlayerPrefs::SetInt("IsPurchasedHotel3Area2", 1);
  PlayerPrefs::SetInt("IsPurchasedHotel3Elevator4", 1);
  gym.Boot();
  ASSERT_EQ(PlacesGym::StateOf(gym.Elevator()), kPurchased);
  EXPECT_FALSE(gym.game.Logged("Warning. Hotel Scene Index 4 not found in Build Settings"));
  EXPECT_TRUE(gym.game.NodeAt("Hud/GamePlay/HotelsButton").activeSelf());
  gym.WaitForSplash();

  // The player is put exactly on the spot and a few frames run, so the list opens through ordinary
  // play and not through a direct call as in the previous test.
  gym.game.Manager().Player->View()->node().SetPosition(gym.Elevator().ShowHudItem().node().position());
  gym.game.RunFrames(5);
  auto* hud = gym.game.RootContext().Get<Game::HudManager>();
  ASSERT_FALSE(hud->AdditionalHuds().empty());
  auto* list = dynamic_cast<Game::HotelsHudMediator*>(hud->AdditionalHuds().back().get());
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(Slot(*list, 3).YouAreHereHolder()->activeSelf());
  ASSERT_TRUE(Slot(*list, 2).Button()->node().activeSelf());
  gym.game.Click(Slot(*list, 2).Button()->node());
  gym.WaitForSplash();
  EXPECT_EQ(gym.game.Manager().Model.Hotel, 2);
}

// A build with a single gym has nowhere to go: its elevator stays out of sight and says why.
TEST(Elevator, WithNoOtherGymInTheBuildTheElevatorStaysHidden) {
  testing_support::GameHarness::Options options = PlacesGym::Options("places_gym.json");
  // Dropping the last scene removes index 3, the one gym 2's elevator would lead to. It has to
  // happen before the harness is built from these options.
  options.scenes->pop_back();
  testing_support::GameHarness game(options);
  PlayerPrefs::SetInt("IsPurchasedHotel2Area2", 1);
  game.Boot();
  game.RunFrames(3);
  // Without the gym fixture, the elevator is reached through the game manager in the root context.
  Game::ElevatorController& elevator = *game.RootContext().Get<Game::GameManager>()->Elevator;
  // Area 2 is bought, which would normally reveal the elevator; the missing scene takes
  // precedence.
  EXPECT_EQ(PlacesGym::StateOf(elevator), "Game.Level.Elevator.ElevatorState.ElevatorNoHotelSceneState");
  EXPECT_TRUE(game.Logged("Warning. Hotel Scene Index 3 not found in Build Settings"));
  EXPECT_FALSE(elevator.View().MeshesHolder()->activeSelf());
}

}  // namespace
