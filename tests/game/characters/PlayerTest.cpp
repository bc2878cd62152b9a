/*
 * Follows input through to movement: a key or the first pointer deflects the stick, the stick puts
 * the player into its walk state, and the camera rig follows the player. The link also runs back,
 * since the rig's yaw is added to the stick's angle and an unpaused player sets the rig's sign
 * from the places near it. Tests that set the sign by hand therefore pause the player first. Most
 * checks inject input, run frames and then read state, animation, yaw or position; the rest cover
 * a change of gym and the rig's turn, zoom and lean.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/nav/KNavMeshAvoidance.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/player/CameraController.h"
#include "game/characters/player/CameraFraming.h"
#include "game/characters/player/Joystick.h"
#include "game/characters/player/PlayerController.h"
#include "game/characters/player/PlayerView.h"
#include "game/characters/player/states/PlayerIdleState.h"
#include "game/characters/player/states/PlayerPauseState.h"
#include "game/characters/player/states/PlayerWalkState.h"
#include "game/flow/GameConfig.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameModel.h"
#include "game/flow/GameState.h"
#include "game/flow/GameView.h"
#include "game/flow/LevelView.h"
#include "game/flow/states/GameLoadLevelState.h"
#include "game/framework/Context.h"
#include "game/framework/TypeName.h"
#include "game/places/areas/AreaController.h"
#include "game/places/entity/EntityController.h"
#include "support/GameHarness.h"

namespace {

using Game::Level::Player::PlayerState::PlayerIdleState;
using Game::Level::Player::PlayerState::PlayerWalkState;
using testing_support::GameHarness;

// The shipped main scene with a bare gym (tests/fixtures/scenes/player_gym.json: no places, so nothing
// turns the rig or stops the walk), past the splash screen, so the joystick takes the pointer.
class PlayerTest : public testing::Test {
 protected:
  static GameHarness::Options BareGym() {
    GameHarness::Options options;
    const std::string gym = std::string(GYMKEEPER_TEST_FIXTURES_DIR) + "/scenes/player_gym.json";
    options.scenes = std::vector<std::string>{"scenes/main.json", "scenes/loader.json", gym};
    return options;
  }
  // Lets a derived fixture choose other scenes. The default argument keeps the class
  // default-constructible, which TEST_F needs.
  explicit PlayerTest(GameHarness::Options options = BareGym()) : _game(std::move(options)) {}

  void SetUp() override {
    _game.Boot();
    _game.RunFrames(2);
    _game.RunSeconds(_game.RootContext().Get<Game::GameConfig>()->SplashScreenDuration + 0.1f);
  }

  Game::GameView& View() const { return *_game.RootContext().Get<Game::GameView>(); }
  Game::PlayerController& Player() const { return *_game.Manager().Player; }
  engine::Node& PlayerNode() const { return Player().Node(); }
  Game::Joystick& Stick() const { return *View().Joystick; }
  std::string State() const { return Game::TypeName::Dotted(typeid(*Player().CurrentState())); }
  std::string Animation() const { return Player().View()->Animator()->CurrentStateName(); }
  // Runs a frame after each event, so a press, a move and a release each get a frame of their own.
  void Pointer(engine::PointerPhase phase, glm::vec2 position) {
    engine::Input::InjectPointer(0, phase, position);
    _game.RunFrames(1);
  }

  GameHarness _game;
};

// Gym 2 as shipped.
class PlayerInGymTwoTest : public PlayerTest {
 protected:
  PlayerInGymTwoTest() : PlayerTest(GameHarness::Options()) {}
};

TEST_F(PlayerInGymTwoTest, StandsIdleAtTheSpawnPointFacingTheEntranceWithTheRigOnIt) {
  // The spawn point is read from the level itself, so the test holds wherever the scene puts it.
  const auto* level = _game.RootContext().Get<Game::LevelView>();
  const glm::vec3 spawn = level->PlayerSpawnPoint()->position();
  EXPECT_NEAR(glm::distance(PlayerNode().position(), spawn), 0.0f, 1e-4f);
  EXPECT_NEAR(PlayerNode().eulerAngles().y, 180.0f, 1e-3f);
  EXPECT_EQ(State(), "Game.Level.Player.PlayerState.PlayerIdleState");
  EXPECT_EQ(Player().View()->CurrentState(), State());
  EXPECT_EQ(Animation(), "Idle");
  EXPECT_FALSE(Player().View()->NavMeshAgent()->enabled()) << "the agent is off while idle";
  EXPECT_TRUE(Stick().enabled());
  EXPECT_EQ(View().CameraController->GetTarget(), &PlayerNode());
  EXPECT_TRUE(View().CameraController->enabled());
  // An assert, because the next line dereferences the pointer.
  ASSERT_NE(Quarnel::Utils::KNavMeshAvoidance::Api, nullptr);
  const std::vector<engine::NavMeshAgent*>& crowd = Quarnel::Utils::KNavMeshAvoidance::Api->agents();
  // A count of exactly 1 catches a player that was never added to the crowd as well as one that
  // was added twice.
  EXPECT_EQ(std::count(crowd.begin(), crowd.end(), Player().View()->NavMeshAgent()), 1)
      << "the player takes part in the crowd avoidance, with the gym's customers";
  // Area 1's floor spans z -12 to -2: the rig leans 0.4 of the way from the player toward its middle.
  EXPECT_NEAR(glm::distance(View().CameraController->node().position(), spawn + glm::vec3(0, 0, 0.4f)), 0.0f,
              0.01f)
      << "the rig has caught up with the player";
}

TEST_F(PlayerInGymTwoTest, AnotherGymGetsANewPlayerAtItsSpawnPointAndTheOldOneGoes) {
  // Kept only to compare addresses later. The player it points to goes away with the old gym, so
  // it must not be dereferenced after the switch.
  Game::PlayerController* first = &Player();
  // The old player is in the middle of a walk when the gym changes, which is a harder case than
  // replacing an idle one.
  engine::Input::InjectKey(engine::KeyCode::W, true);
  _game.RunFrames(5);
  ASSERT_EQ(State(), "Game.Level.Player.PlayerState.PlayerWalkState");
  Game::GameModel model = Game::GameModel::Load(*_game.RootContext().Get<Game::GameConfig>());
  model.Hotel = 3;
  // The gym to load is passed on through the save: the number has to be stored before the load
  // state starts.
  model.Save();
  _game.RootContext().Get<Game::GameStateManager>()->SwitchToState(
      std::make_unique<Game::States::GameLoadLevelState>());
  // No frame has run since the switch, so the stick and the rig must go off within the call
  // itself.
  EXPECT_FALSE(Stick().enabled());
  EXPECT_FALSE(View().CameraController->enabled());
  // Released before the new player exists; a key still held would set it walking and the idle
  // check below would fail.
  engine::Input::InjectKey(engine::KeyCode::W, false);
  _game.RunFrames(3);
  // Player() goes through the game manager, so the test stops here if the new gym has not
  // registered one.
  ASSERT_TRUE(_game.RootContext().Contains<Game::GameManager>());
  EXPECT_NE(&Player(), first);
  EXPECT_EQ(_game.Find<Game::PlayerView>(), Player().View()) << "one player in the scenes";
  const glm::vec3 spawn = _game.RootContext().Get<Game::LevelView>()->PlayerSpawnPoint()->position();
  EXPECT_NEAR(glm::distance(PlayerNode().position(), spawn), 0.0f, 1e-4f);
  EXPECT_EQ(State(), "Game.Level.Player.PlayerState.PlayerIdleState");
  EXPECT_EQ(View().CameraController->GetTarget(), &PlayerNode());
  EXPECT_TRUE(Stick().enabled());
}

TEST_F(PlayerTest, WalksWhileAKeyIsHeldAndTheRigFollows) {
  const glm::vec3 start = PlayerNode().position();
  engine::Input::InjectKey(engine::KeyCode::S, true);
  _game.RunSeconds(1.0f);
  EXPECT_EQ(State(), "Game.Level.Player.PlayerState.PlayerWalkState");
  EXPECT_EQ(Animation(), "Walk");
  EXPECT_TRUE(Player().View()->NavMeshAgent()->enabled());
  // S points the knob down: with the rig at yaw 0 the player heads for yaw 225.
  EXPECT_NEAR(PlayerNode().eulerAngles().y, 225.0f, 0.5f);
  const glm::vec3 walked = PlayerNode().position() - start;
  EXPECT_GT(glm::length(walked), 2.0f);
  // Yaw 225 points along (sin 225, cos 225), about (-0.71, -0.71), so x and z both have to fall.
  EXPECT_LT(walked.x, 0.0f);
  EXPECT_LT(walked.z, 0.0f);
  const float lag = glm::distance(View().CameraController->node().position(), PlayerNode().position());
  EXPECT_LT(lag, 1.5f) << "the rig follows";

  engine::Input::InjectKey(engine::KeyCode::S, false);
  _game.RunFrames(3);
  EXPECT_EQ(State(), "Game.Level.Player.PlayerState.PlayerIdleState");
  EXPECT_EQ(Animation(), "Idle");
  const glm::vec3 stopped = PlayerNode().position();
  _game.RunFrames(10);
  // Exact equality, with no tolerance: an idle player must not drift at all.
  EXPECT_EQ(PlayerNode().position(), stopped);
}

TEST_F(PlayerTest, TurnsOnTheSpotWhenTheKnobPointsNinetyDegreesAway) {
  // W and D give the normalised diagonal: the target yaw is 45 + 45 = 90, a quarter turn from 180.
  engine::Input::InjectKey(engine::KeyCode::W, true);
  engine::Input::InjectKey(engine::KeyCode::D, true);
  // Stops at the first frame that leaves the player walking, because the checks below count single
  // frames from there. The limit of ten makes a player that never walks fail the assert instead of
  // looping forever.
  for (int frame = 0; frame < 10 && dynamic_cast<PlayerWalkState*>(Player().CurrentState()) == nullptr;
       ++frame)
    _game.RunFrames(1);
  ASSERT_NE(dynamic_cast<PlayerWalkState*>(Player().CurrentState()), nullptr);
  // 1 / sqrt(2): two keys together give a deflection of length 1, not 1.41, so a diagonal is no
  // faster than a straight line.
  EXPECT_NEAR(Stick().Horizontal, 0.70710678f, 1e-6f);
  EXPECT_NEAR(Stick().Vertical, 0.70710678f, 1e-6f);
  const glm::vec3 before = PlayerNode().position();
  _game.RunFrames(1);
  EXPECT_EQ(PlayerNode().position(), before) << "no speed while the turn left is 90 degrees";
  const float turn = _game.RootContext().Get<Game::GameConfig>()->PlayerRotationSpeed * _game.dt();
  // Rotation speed times dt is the share of the remaining angle turned in one frame. With a share
  // of 0.1 the yaw would go from 180 to 171.
  EXPECT_NEAR(PlayerNode().eulerAngles().y, 180.0f - 90.0f * turn, 1e-3f);
  // The turn left is now a little under 90 degrees, which is enough for some forward speed.
  _game.RunFrames(1);
  EXPECT_GT(glm::distance(PlayerNode().position(), before), 0.0f) << "walks once the turn is under 90";
}

struct DragCase {
  const char* what;
  glm::vec2 offset;      // from the base, in canvas units (here screen pixels)
  glm::vec2 knob;        // where the knob ends up relative to the base
  glm::vec2 deflection;  // Horizontal, Vertical
};

TEST_F(PlayerTest, DragOffsetsMapToTheDeflectionClampedAtTheRadius) {
  // The knob keeps its direction and is cut to the radius of 85, and the deflection is the knob
  // divided by 85. The offset (-120, 90) is 150 long, so it shrinks by 85 / 150 to (-68, 51),
  // which gives (-0.8, 0.6). The offset (60, 60) is 84.85 long and stays as it is.
  const DragCase cases[] = {
      {"right, inside", {42.5f, 0}, {42.5f, 0}, {0.5f, 0}},
      {"up, on the rim", {0, 85}, {0, 85}, {0, 1}},
      {"down, past the rim", {0, -170}, {0, -85}, {0, -1}},
      {"diagonal, just inside", {60, 60}, {60, 60}, {60.0f / 85, 60.0f / 85}},
      {"diagonal, past the rim", {-120, 90}, {-68, 51}, {-0.8f, 0.6f}},
      {"one pixel: no dead zone", {1, 0}, {1, 0}, {1.0f / 85, 0}},
  };
  const glm::vec2 press(540, 700);
  for (const DragCase& c : cases) {
    Pointer(engine::PointerPhase::Down, press);
    EXPECT_FALSE(Stick().IsTouched) << c.what << ": a press alone is no drag";
    // The base lands where the drag starts: at the first move.
    const glm::vec2 start = press + glm::vec2(0, 10);
    // This move only starts the drag and places the base. The offset counts from here, not from
    // the press 10 units lower.
    Pointer(engine::PointerPhase::Move, start);
    ASSERT_TRUE(Stick().IsTouched) << c.what;
    Pointer(engine::PointerPhase::Move, start + c.offset);
    auto* base = Stick().Background()->GetComponent<engine::ui::RectTransform>();
    auto* knob = Stick().Handle()->GetComponent<engine::ui::RectTransform>();
    EXPECT_TRUE(Stick().Background()->activeSelf() && Stick().Handle()->activeSelf()) << c.what;
    EXPECT_NEAR(base->position().x, start.x, 1e-3f) << c.what;
    EXPECT_NEAR(base->position().y, start.y, 1e-3f) << c.what;
    EXPECT_NEAR(knob->anchoredPosition.x, c.knob.x, 1e-3f) << c.what;
    EXPECT_NEAR(knob->anchoredPosition.y, c.knob.y, 1e-3f) << c.what;
    EXPECT_NEAR(Stick().Horizontal, c.deflection.x, 1e-5f) << c.what;
    EXPECT_NEAR(Stick().Vertical, c.deflection.y, 1e-5f) << c.what;

    Pointer(engine::PointerPhase::Up, start + c.offset);
    EXPECT_FALSE(Stick().IsTouched) << c.what;
    EXPECT_FALSE(Stick().Background()->activeSelf() || Stick().Handle()->activeSelf()) << c.what;
    // Since the deflection outlives the drag, it cannot show that the thumb has gone; IsTouched
    // has to be read for that.
    EXPECT_NEAR(Stick().Horizontal, c.deflection.x, 1e-5f)
        << c.what << ": the release keeps the last reading";
    EXPECT_NEAR(Stick().Vertical, c.deflection.y, 1e-5f) << c.what;
  }
}

TEST_F(PlayerTest, OnlyTheFirstPointerSteersAndATapDoesNotWalk) {
  // The same press and moves that would start a drag with pointer 0, so only the pointer's number
  // can make the difference.
  engine::Input::InjectPointer(1, engine::PointerPhase::Down, {300, 600});
  engine::Input::InjectPointer(1, engine::PointerPhase::Move, {340, 600});
  engine::Input::InjectPointer(1, engine::PointerPhase::Move, {400, 650});
  _game.RunFrames(1);
  EXPECT_FALSE(Stick().IsTouched) << "a second finger does not steer";
  // A press and a release with no move between them: the drag never starts, so there is nothing to
  // walk on.
  Pointer(engine::PointerPhase::Down, {540, 700});
  Pointer(engine::PointerPhase::Up, {540, 700});
  _game.RunFrames(2);
  EXPECT_FALSE(Stick().IsTouched);
  EXPECT_EQ(State(), "Game.Level.Player.PlayerState.PlayerIdleState");
}

TEST_F(PlayerTest, DraggingWalksThePlayerAndReleasingStopsIt) {
  const glm::vec3 start = PlayerNode().position();
  Pointer(engine::PointerPhase::Down, {540, 700});
  Pointer(engine::PointerPhase::Move, {540, 710});
  // 90 units below the base at y 710, past the radius of 85, so the stick is fully deflected.
  Pointer(engine::PointerPhase::Move, {540, 620});  // knob straight down
  _game.RunSeconds(1.0f);
  EXPECT_EQ(State(), "Game.Level.Player.PlayerState.PlayerWalkState");
  EXPECT_EQ(Animation(), "Walk");
  EXPECT_GT(glm::distance(PlayerNode().position(), start), 2.0f);
  Pointer(engine::PointerPhase::Up, {540, 620});
  _game.RunFrames(2);
  EXPECT_EQ(State(), "Game.Level.Player.PlayerState.PlayerIdleState");
}

// Switched off (stars fly, a screen opens), the stick lets go; a thumb that stayed down takes it again
// with its next move once it is back on, so a player is never held up for more than a nudge.
TEST_F(PlayerTest, ASwitchedOffStickLetsGoOfItsDragAndAHeldThumbTakesItBack) {
  Pointer(engine::PointerPhase::Down, {540, 700});
  Pointer(engine::PointerPhase::Move, {540, 710});
  ASSERT_TRUE(Stick().IsTouched);
  // Takes effect within the call: the two checks below run with no frame in between.
  Stick().SetEnabled(false);
  EXPECT_FALSE(Stick().IsTouched);
  EXPECT_FALSE(Stick().Background()->activeSelf());
  Pointer(engine::PointerPhase::Move, {540, 800});
  EXPECT_FALSE(Stick().IsTouched) << "a switched-off stick hears nothing";
  Stick().SetEnabled(true);
  _game.RunFrames(2);
  EXPECT_FALSE(Stick().IsTouched) << "a thumb held still tells it nothing";
  // One unit is enough, and no new press is needed, because the pointer never went up.
  Pointer(engine::PointerPhase::Move, {540, 801});
  EXPECT_TRUE(Stick().IsTouched);
  _game.RunFrames(1);
  EXPECT_EQ(State(), "Game.Level.Player.PlayerState.PlayerWalkState");
}

TEST_F(PlayerTest, RigTurnsToItsSignSectorAndTheWalkFollowsIt) {
  Game::CameraController& rig = *View().CameraController;
  // Paused, the player leaves the sign alone (free, it sets it each second from the places near it).
  Player().SwitchToState<Game::Level::Player::PlayerState::PlayerPauseState>();
  struct SignCase {
    int sign;
    float yaw;
  };
  // Each sign is worth 45 degrees: 1 gives 45, 2 gives 90, and -1 gives -45, which reads as 315.
  for (const SignCase c : {SignCase{1, 45}, SignCase{-1, 315}, SignCase{2, 90}, SignCase{0, 0}}) {
    rig.SetSign(c.sign);
    _game.RunSeconds(4.0f);
    EXPECT_NEAR(rig.node().eulerAngles().x, 0.0f, 1e-3f) << c.sign;
    const float yaw = rig.node().eulerAngles().y;
    // Measures the shorter way round the circle. A yaw of 359.995 against 0 differs by 359.995 one
    // way and 0.005 the other, and the smaller one counts.
    EXPECT_NEAR(std::min(std::abs(yaw - c.yaw), 360.0f - std::abs(yaw - c.yaw)), 0.0f, 0.01f) << c.sign;
  }
  // A place beside the player turns the rig to 90 degrees; W then heads the player for 90 + 45.
  struct Place : Game::EntityController {
    using EntityController::EntityController;
    void Dispose() override {}
  } place(_game.NodeAt("Level/Spot"), 2);
  _game.Manager().Entities = {&place};
  // Paused, the player would ignore the place, so it goes back to idle before the rig is expected
  // to turn.
  Player().SwitchToState<PlayerIdleState>();
  _game.RunSeconds(4.0f);
  EXPECT_NEAR(rig.node().eulerAngles().y, 90.0f, 0.01f);
  engine::Input::InjectKey(engine::KeyCode::W, true);
  _game.RunSeconds(0.5f);
  EXPECT_NEAR(PlayerNode().eulerAngles().y, 135.0f, 0.5f);
  // The place is a local, so the manager must let go of it before the test returns.
  _game.Manager().Entities.clear();
}

TEST_F(PlayerTest, RigZoomsInOnAPlaceThenReturnsToThePlayerAndZoomsOut) {
  Game::CameraController& rig = *View().CameraController;
  engine::Node& camera = rig.Camera()->node();
  const float z0 = camera.localPosition().z;
  engine::Node& place = _game.NodeAt("Level/Corner");

  rig.SetTarget(&place);
  // With true the rig zooms out by itself after a while and goes back to the target it had before.
  rig.ZoomIn(true);
  _game.RunSeconds(1.5f);
  EXPECT_NEAR(camera.localPosition().z, z0 + 5.0f, 1e-4f);
  EXPECT_EQ(rig.GetTarget(), &place);
  EXPECT_LT(glm::distance(rig.node().position(), place.position()), 0.1f);
  rig.SetTarget(&PlayerNode());
  EXPECT_EQ(rig.GetTarget(), &PlayerNode());
  rig.SetTarget(&place);  // a target changed during the auto zoom keeps the first one to return to
  // 1.5 + 0.6 = 2.1 seconds since the zoom-in, just past the two-second mark.
  _game.RunSeconds(0.6f);
  EXPECT_EQ(rig.GetTarget(), &PlayerNode()) << "two seconds after the zoom-in the rig returns";
  _game.RunSeconds(1.1f);
  EXPECT_NEAR(camera.localPosition().z, z0, 1e-4f);

  rig.ZoomIn(false);
  // Twice the two seconds of the automatic return, so a zoom-out that still ran by itself would
  // show.
  _game.RunSeconds(4.0f);
  EXPECT_NEAR(camera.localPosition().z, z0 + 5.0f, 1e-4f) << "without auto zoom-out it stays in";
  EXPECT_EQ(rig.GetTarget(), &PlayerNode());
  rig.ZoomOut();
  _game.RunSeconds(1.1f);
  EXPECT_NEAR(camera.localPosition().z, z0, 1e-4f);
}

// The rig leans toward the middle of the bought part of the gym (0.4 of the way, at most 4 units), so the
// screen shows the gym and not the grass, anew when an area is bought; a place it shows is framed as is.
TEST_F(PlayerInGymTwoTest, TheRigLeansTowardTheMiddleOfTheBoughtGymWhileItFollowsThePlayer) {
  Game::CameraController& rig = *View().CameraController;
  Game::AreaController& area2 = *_game.Manager().FindArea(2);
  // Gives the rig three seconds to settle, since it glides to its place over several frames, and
  // then compares positions. The message prints where it really ended.
  const auto rigAt = [&](glm::vec3 expected) {
    _game.RunSeconds(3.0f);
    EXPECT_LT(glm::distance(rig.node().position(), expected), 0.01f)
        << rig.node().position().x << ", " << rig.node().position().z;
  };
  Player().SwitchToState<Game::Level::Player::PlayerState::PlayerPauseState>();
  ASSERT_EQ(Game::CameraFraming::BoughtMiddle(_game.Manager().Areas), glm::vec3(0, 0, -7));
  // The player is at z -8, so the lean gives -8 + 0.4 * (-7 + 8) = -7.6.
  rigAt({0, 0, -7.6f});

  area2.Model().SetIsPurchased(true);  // area 2's floor reaches z 6: the middle is at z -3
  // The flag is set before the event goes out, so whoever measures the bought areas on hearing it
  // finds area 2 among them. The rig then moves to -8 + 0.4 * (-3 + 8) = -6.
  _game.Manager().FireAreaPurchased(&area2);
  rigAt({0, 0, -6});
  // The middle (0, -3) is 8 units away on both axes, about 11.3 in all. 0.4 of that is 4.5, over
  // the limit, so the rig ends 4 units along the diagonal, near (5.17, -8.17).
  PlayerNode().SetPosition({8, 0, -11});  // far in a corner the lean stops at 4 units
  rigAt(glm::vec3(8, 0, -11) + 4.0f * glm::normalize(glm::vec3(-1, 0, 1)));

  // With a target other than the player there is no lean, so the rig has to stop exactly at the
  // area's own position.
  rig.SetTarget(&area2.View().node());
  rigAt(area2.View().node().position());
}

}  // namespace
