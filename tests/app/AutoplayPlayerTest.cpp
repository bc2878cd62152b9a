#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/autoplay/AutoplayPlayer.h"
#include "app/autoplay/AutoplayStick.h"
#include "support/TestWorld.h"

namespace {

using app::AutoplayPlayer;
using app::AutoplayStick;
using app::AutoplayWorld;
using engine::InputEvent;
using engine::PointerPhase;

// A gym with no navmesh (so walks go straight) and the player idle at the origin.
AutoplayWorld Gym(int hotel = 2) {
  AutoplayWorld world;
  world.hotel = hotel;
  world.playerState = "PlayerIdleState";
  return world;
}

std::vector<InputEvent> Frame(AutoplayPlayer& player, const AutoplayWorld& world, double now) {
  std::vector<InputEvent> events;
  player.Play(world, now, events);
  return events;
}

bool IsPointer(const InputEvent& event, PointerPhase phase) {
  return event.kind == InputEvent::Kind::Pointer && event.pointer.pointerId == 0 &&
         event.pointer.phase == phase;
}

struct SteerCase {
  const char* what;
  glm::vec3 desk;
  float cameraYaw;
  glm::vec2 stick;  // the knob's direction from the base
};

// The stick points where the player must walk: its straight-up walks the rig's yaw plus 45 degrees, so
// the knob's angle is the walking yaw less both.
TEST(AutoplayPlayer, PressesThenDragsTheStickTowardTheGoal) {
  const float half = std::sqrt(0.5f);
  const SteerCase cases[] = {
      {"east, rig straight", {5, 0, 0}, 0.0f, {half, half}},
      {"east, rig turned 45", {5, 0, 0}, 45.0f, {0.0f, 1.0f}},
      {"north, rig straight", {0, 0, 5}, 0.0f, {-half, half}},
      {"south-west, rig turned -90", {-5, 0, -5}, -90.0f, {-1.0f, 0.0f}},
  };
  for (const SteerCase& c : cases) {
    testing_support::TestWorld engineWorld;
    AutoplayPlayer player;
    AutoplayWorld world = Gym();
    world.cameraYaw = c.cameraYaw;
    world.items.push_back({"ReceptionDesk", c.desk, 1.0f, 3.0f});

    const auto press = Frame(player, world, 0.0);
    ASSERT_EQ(press.size(), 1u) << c.what;
    EXPECT_TRUE(IsPointer(press[0], PointerPhase::Down)) << c.what;
    EXPECT_EQ(press[0].pointer.position, AutoplayStick::kPress) << c.what;
    const auto base = Frame(player, world, 0.05);
    ASSERT_EQ(base.size(), 1u) << c.what;
    ASSERT_TRUE(IsPointer(base[0], PointerPhase::Move)) << c.what << ": the first drag places the base";
    world.playerState = "PlayerWalkState";
    const auto drag = Frame(player, world, 0.1);
    ASSERT_EQ(drag.size(), 1u) << c.what;
    ASSERT_TRUE(IsPointer(drag[0], PointerPhase::Move)) << c.what;
    const glm::vec2 knob = drag[0].pointer.position - base[0].pointer.position;
    EXPECT_GE(glm::length(knob), 85.0f) << c.what << ": a full deflection";
    EXPECT_NEAR(glm::normalize(knob).x, c.stick.x, 0.01f) << c.what;
    EXPECT_NEAR(glm::normalize(knob).y, c.stick.y, 0.01f) << c.what;
  }
}

// Inside the item it lets go, so the player stands and works it; while it works nothing is pressed.
TEST(AutoplayPlayer, LetsGoOnArrivalAndLeavesTheWorkAlone) {
  testing_support::TestWorld engineWorld;
  AutoplayPlayer player;
  AutoplayWorld world = Gym();
  world.items.push_back({"Clean", {3, 0, 0}, 1.0f, 2.0f});
  Frame(player, world, 0.0);
  Frame(player, world, 0.05);
  world.playerState = "PlayerWalkState";
  world.player = {2.5f, 0, 0};
  const auto arrived = Frame(player, world, 1.0);
  ASSERT_EQ(arrived.size(), 1u);
  EXPECT_TRUE(IsPointer(arrived[0], PointerPhase::Up));

  world.playerState = "PlayerCleaningState";
  world.items.clear();  // the machine being cleaned leaves the registry
  world.items.push_back({"ReceptionDesk", {-6, 0, 0}, 1.0f, 3.0f});
  for (double now = 1.05; now < 5.0; now += 0.05) EXPECT_TRUE(Frame(player, world, now).empty()) << now;
}

// Paused on the spot of a purchase just made, with the next upgrade affordable: a touch of the stick
// wakes the player (a paused player works nothing), then it is let go to work the spot.
TEST(AutoplayPlayer, WakesAPlayerPausedOnTheSpotItWants) {
  testing_support::TestWorld engineWorld;
  AutoplayPlayer player;
  AutoplayWorld world = Gym();
  world.cash = 200;
  world.places.push_back(
      {"Hotel2Cleaner1", "Cleaner", "CleanerIdleState", 120, 0, true, false, {0.2f, 0, 0}, std::nullopt});
  world.items.push_back({"BuyUpdate", {0.2f, 0, 0}, 1.0f, 0.0f});
  world.playerState = "PlayerPauseState";
  const auto wake = Frame(player, world, 0.0);
  ASSERT_EQ(wake.size(), 1u);
  EXPECT_TRUE(IsPointer(wake[0], PointerPhase::Down));
  Frame(player, world, 0.05);
  world.playerState = "PlayerWalkState";
  const auto letGo = Frame(player, world, 0.1);
  ASSERT_EQ(letGo.size(), 1u);
  EXPECT_TRUE(IsPointer(letGo[0], PointerPhase::Up));
}

// A stick press the game did not take (a screen covered it), or lost (the stick was switched off while
// a purchase's stars flew, so a thumb held still wakes nothing), is let go and pressed again: on the way
// to a goal and on the spot of a purchase just made alike.
TEST(AutoplayPlayer, PressesAgainWhenThePlayerDoesNotWalk) {
  struct Case {
    const char* what;
    const char* playerState;
    glm::vec3 spot;
  };
  const Case cases[] = {
      {"idle, the desk far off", "PlayerIdleState", {-6, 0, 0}},
      {"paused on the spot it wants", "PlayerPauseState", {0.2f, 0, 0}},
  };
  for (const Case& c : cases) {
    testing_support::TestWorld engineWorld;
    AutoplayPlayer player;
    AutoplayWorld world = Gym();
    world.playerState = c.playerState;
    world.cash = 200;
    world.places.push_back(
        {"Hotel2Cleaner1", "Cleaner", "CleanerIdleState", 120, 0, true, false, c.spot, std::nullopt});
    world.items.push_back({"BuyUpdate", c.spot, 1.0f, 0.0f});
    int presses = 0;
    for (double now = 0.0; now < 2.0; now += 0.05)
      for (const InputEvent& event : Frame(player, world, now))
        if (IsPointer(event, PointerPhase::Down)) ++presses;
    EXPECT_GE(presses, 2) << c.what;
    EXPECT_LE(presses, 4) << c.what << ": not a press every frame";
  }
}

// Standing within a pile's edge but held by a spot there (it pays in, so it collects nothing), with the
// wallet empty: it is not at the pile yet, and walks on into it.
TEST(AutoplayPlayer, WalksOnIntoAPileWhoseEdgeItWorksASpotOn) {
  testing_support::TestWorld engineWorld;
  AutoplayPlayer player;
  AutoplayWorld world = Gym();
  world.playerState = "PlayerOnItemState";
  world.places.push_back(
      {"Hotel2Cleaner2", "Cleaner", "CleanerIdleState", 313, 0, true, false, {-0.5f, 0, 0}, std::nullopt});
  world.places.push_back({"Hotel2Equipment5",
                          "Equipment",
                          "RoomAvailableState",
                          0,
                          160,
                          true,
                          false,
                          {3, 0, 3},
                          glm::vec3(0.9f, 0, 0)});
  world.items.push_back({"BuyUpdate", {-0.5f, 0, 0}, 1.0f, 0.0f});
  world.items.push_back({"CashPile", {0.9f, 0, 0}, 1.2f, 0.0f});
  const auto press = Frame(player, world, 0.0);
  ASSERT_EQ(press.size(), 1u);
  EXPECT_TRUE(IsPointer(press[0], PointerPhase::Down));
  const auto base = Frame(player, world, 0.05);
  ASSERT_EQ(base.size(), 1u);
  const auto drag = Frame(player, world, 0.1);
  ASSERT_EQ(drag.size(), 1u);
  // East, with the rig straight: the knob up and right.
  const glm::vec2 knob = glm::normalize(drag[0].pointer.position - base[0].pointer.position);
  EXPECT_NEAR(knob.x, std::sqrt(0.5f), 0.05f);
  EXPECT_NEAR(knob.y, std::sqrt(0.5f), 0.05f);
}

AutoplayWorld::Screen GymList(std::vector<AutoplayWorld::Button> buttons) {
  return {"HotelsHud", std::move(buttons)};
}

std::vector<glm::vec2> Taps(AutoplayPlayer& player, const AutoplayWorld& world, double from, double to) {
  std::vector<glm::vec2> taps;
  for (double now = from; now < to; now += 0.05)
    for (const InputEvent& event : Frame(player, world, now))
      if (IsPointer(event, PointerPhase::Down)) taps.push_back(event.pointer.position);
  return taps;
}

// The gym list takes it on to the next gym; from the last gym it closes the list, and that gym's
// elevator is not taken again.
TEST(AutoplayPlayer, GoesOnToTheNextGymAndStaysInTheLast) {
  testing_support::TestWorld engineWorld;
  AutoplayPlayer player;
  AutoplayWorld second = Gym(2);
  second.screens.push_back(GymList({{"Hotel3", {540, 900}}, {"Hotel4", {540, 700}}, {"Close", {900, 1700}}}));
  const auto fromSecond = Taps(player, second, 0.0, 1.5);
  ASSERT_EQ(fromSecond.size(), 1u) << "once the screen has settled, one press";
  EXPECT_EQ(fromSecond[0], glm::vec2(540, 900));

  AutoplayWorld last = Gym(3);
  last.screens.push_back(GymList({{"Hotel2", {540, 900}}, {"Close", {900, 1700}}}));
  const auto fromLast = Taps(player, last, 2.0, 3.5);
  ASSERT_EQ(fromLast.size(), 1u);
  EXPECT_EQ(fromLast[0], glm::vec2(900, 1700));

  last.screens.clear();
  last.items.push_back({"ShowHud", {0, 0, 6}, 1.0f, 0.0f});
  EXPECT_TRUE(Taps(player, last, 4.0, 5.0).empty()) << "no walk back to the last gym's elevator";
}

// Any other screen gets its first button pressed (a look picker's first look).
TEST(AutoplayPlayer, PressesTheFirstButtonOfAnyOtherScreen) {
  testing_support::TestWorld engineWorld;
  AutoplayPlayer player;
  AutoplayWorld world = Gym();
  world.screens.push_back({"RoomUpgradeHud", {{"Look0", {270, 960}}, {"Look1", {540, 960}}}});
  const auto taps = Taps(player, world, 0.0, 1.5);
  ASSERT_EQ(taps.size(), 1u);
  EXPECT_EQ(taps[0], glm::vec2(270, 960));
}

}  // namespace
