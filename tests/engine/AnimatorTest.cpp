/*
 * Poses a small node tree from animator assets and checks which state a layer is in, how far it
 * has run and where the bones end up. Rig builds the tree and names the asset; a test then calls
 * Play, SetTrigger or SetLayerWeight and steps time with Update, after which the bones' local
 * poses can be read. The assets come from the fixtures folder or from a JSON file written to a
 * temporary folder, which has to be the content root before the animator first needs its asset.
 * The last part feeds in broken documents and compares the whole error text.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/scene/ContentError.h"
#include "engine/scene/Node.h"
#include "engine/scene/Rotation.h"
#include "support/LogCapture.h"
#include "support/ScopedContentRoot.h"
#include "support/TestWorld.h"
#include "tests/engine/ScopedTempDir.h"

namespace engine {
namespace {

// Rig/Arm/Hand and Rig/Leg, posed by animators/rig.json (tests/fixtures). Keys are local poses; bones a
// state does not key go back to their rest pose, which is not the identity here so that it shows.
struct Rig {
  // The child names spell the bone paths that the assets list, so renaming one breaks the binding.
  // The rest poses are set before the animator first runs, since unkeyed bones return to them.
  // Setting the controller must not load it yet: the broken-asset test builds its Rig outside the
  // try block and expects the error from Update.
  explicit Rig(const std::string& controller = "rig") {
    arm = root.CreateChild("Arm");
    hand = arm->CreateChild("Hand");
    leg = root.CreateChild("Leg");
    arm->SetLocalEulerAngles({0, 30, 0});
    hand->SetLocalEulerAngles({0, 0, 10});
    leg->SetLocalPosition({0, -1, 0});
    animator = root.AddComponent<Animator>();
    animator->controller = controller;
  }
  // Held by value and outside any scene, so time moves only when a test calls Update. The pointers
  // below lead into this tree and are not owned here.
  Node root{"Rig"};
  Node* arm;
  Node* hand;
  Node* leg;
  Animator* animator;
};

// Has to match the hand's angles set in Rig's constructor.
const glm::quat kHandRest = EulerToQuat({0, 0, 10});

// A quaternion and its negative are the same rotation, hence the absolute value of the dot
// product. That value is the cosine of half the angle between the two, so the tolerance of 1e-5
// lets through a difference of about half a degree.
void ExpectRotation(const glm::quat& actual, const glm::quat& expected) {
  EXPECT_GT(std::abs(glm::dot(actual, expected)), 1.0f - 1e-5f)
      << "got " << QuatToEuler(actual).x << " " << QuatToEuler(actual).y << " " << QuatToEuler(actual).z;
}

// The content root is in place before a test body runs, so a Rig built there finds the fixture
// assets, and it outlasts that Rig.
class AnimatorTest : public testing::Test {
 protected:
  testing_support::ScopedContentRoot _contentRoot{GYMKEEPER_TEST_FIXTURES_DIR};
};

// Swing lasts 2 s: the arm rises to 90 degrees in the first second and comes back in the next,
// while the leg's height equals the normalised time. A quarter of the way in, the arm is at 45
// degrees and the leg at 0.25.
TEST_F(AnimatorTest, StartsInTheDefaultStatesAndPlaysFromANormalisedTime) {
  Rig rig;
  // A step of zero moves no clip forward, but it still enters the default states and writes the
  // pose.
  rig.animator->Update(0.0f);
  EXPECT_EQ(rig.animator->layerCount(), 2);
  EXPECT_EQ(rig.animator->CurrentStateName(0), "Idle");
  EXPECT_EQ(rig.animator->CurrentStateName(1), "Carry");
  EXPECT_EQ(rig.animator->GetLayerWeight(1), 0.0f);

  rig.animator->Play("Swing", 0, 0.25f);
  rig.animator->Update(0.0f);
  EXPECT_EQ(rig.animator->CurrentStateName(), "Swing");
  EXPECT_FLOAT_EQ(rig.animator->CurrentNormalizedTime(), 0.25f);
  ExpectRotation(rig.arm->localRotation(), EulerToQuat({45, 0, 0}));
  EXPECT_NEAR(rig.leg->localPosition().y, 0.25f, 1e-5f);
  ExpectRotation(rig.hand->localRotation(), kHandRest);

  rig.animator->Update(1.0f);  // 1.5 s into the 2 s clip: half-way back down
  EXPECT_FLOAT_EQ(rig.animator->CurrentNormalizedTime(), 0.75f);
  ExpectRotation(rig.arm->localRotation(), EulerToQuat({45, 0, 0}));
  EXPECT_NEAR(rig.leg->localPosition().y, 0.75f, 1e-5f);

  rig.animator->speed = 0.5f;
  // The time stays at 0.75; one second at half speed then adds 0.5 s of a 2 s clip, or 0.25. The
  // result is 1.0 and not 0, because normalised time keeps counting whole loops.
  rig.animator->Play(Animator::StringToHash("Swing"), 0, -1.0f);  // keeps the time
  rig.animator->Update(1.0f);
  EXPECT_FLOAT_EQ(rig.animator->CurrentNormalizedTime(), 1.0f);
}

// One run from the start of a state: the step taken, then the state, time and bone angles it
// should lead to. Either armX or handY counts, depending on whether the expected state is Swing.
struct TimedRun {
  const char* what;
  const char* state;
  float seconds;
  const char* expectedState;
  float expectedTime;  // normalised
  float armX;          // degrees
  float handY;         // degrees; 0 is the hand's rest pose
};

// GoogleTest finds this overload through the type's namespace and prints the case's description
// instead of its raw bytes.
void PrintTo(const TimedRun& run, std::ostream* out) {
  *out << run.what;
}

// AnimatorTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base.
class AnimatorRunTest : public AnimatorTest, public testing::WithParamInterface<TimedRun> {};

TEST_P(AnimatorRunTest, LoopsOrMovesOnAtTheEnd) {
  const TimedRun& run = GetParam();
  Rig rig;
  rig.animator->Play(run.state);
  rig.animator->Update(run.seconds);
  EXPECT_EQ(rig.animator->CurrentStateName(), run.expectedState);
  EXPECT_NEAR(rig.animator->CurrentNormalizedTime(), run.expectedTime, 1e-5f);
  // Lift and Pose do not key the arm: it stays at rest, and likewise the hand in Swing.
  const bool armKeyed = std::string(run.expectedState) == "Swing";
  ExpectRotation(rig.arm->localRotation(),
                 armKeyed ? EulerToQuat({run.armX, 0, 0}) : EulerToQuat({0, 30, 0}));
  ExpectRotation(rig.hand->localRotation(), armKeyed ? kHandRest : EulerToQuat({0, run.handY, 0}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorRunTest,
    testing::Values(
        TimedRun{"a loop wraps and counts its loops", "Swing", 2.5f, "Swing", 1.25f, 45, 0},
        // Lift (0.5 s) ends, and its last 0.25 s go into Swing, 2 s long.
        TimedRun{"a state played once goes on to its next", "Lift", 0.75f, "Swing", 0.125f, 22.5f, 0},
        TimedRun{"a state played once without a next holds its last pose", "Pose", 2.0f, "Pose", 4.0f, 0, 60},
        TimedRun{"a state's speed scales its pace", "LiftExit", 0.1f, "LiftExit", 0.4f, 0, 24}));

// A trigger stays pending through updates and a Play until a state with an exit on it takes it.
// The exit is taken before time advances, so the whole 0.1 s step goes into LiftExit: 0.2 s of its
// clip, or 0.4. The next step needs 0.15 s to finish that clip and hands the remaining 0.05 s to
// Idle.
TEST_F(AnimatorTest, ATriggerLeavesOnlyAStateWithThatExitAndIsTakenOnce) {
  Rig rig;
  rig.animator->Play("Idle");
  rig.animator->SetTrigger("LiftExit");
  rig.animator->Update(0.1f);
  EXPECT_EQ(rig.animator->CurrentStateName(), "Idle") << "Idle has no exit on it; the trigger waits";

  rig.animator->Play("Swing");
  rig.animator->Update(0.1f);
  EXPECT_EQ(rig.animator->CurrentStateName(), "LiftExit");
  EXPECT_NEAR(rig.animator->CurrentNormalizedTime(), 0.4f, 1e-5f);  // twice the pace of a 0.5 s clip
  rig.animator->Update(0.2f);                                       // 0.05 s past its end
  EXPECT_EQ(rig.animator->CurrentStateName(), "Idle");
  EXPECT_NEAR(rig.animator->CurrentNormalizedTime(), 0.05f, 1e-5f);

  rig.animator->Play("Swing");
  rig.animator->Update(0.1f);
  EXPECT_EQ(rig.animator->CurrentStateName(), "Swing") << "the trigger was used up";

  rig.animator->SetTrigger("LiftExit");
  // Withdrawn before an Update could see it, so Swing, which does have this exit, is not left.
  rig.animator->ResetTrigger("LiftExit");
  rig.animator->Update(0.1f);
  EXPECT_EQ(rig.animator->CurrentStateName(), "Swing");
}

TEST_F(AnimatorTest, TheCarryLayerBlendsOverTheBaseByItsWeight) {
  Rig rig;
  for (const auto& [weight, armZ] : {std::pair{0.0f, 0.0f}, {0.5f, 40.0f}, {1.0f, 80.0f}}) {
    rig.animator->SetLayerWeight(1, weight);
    rig.animator->Update(0.1f);
    EXPECT_EQ(rig.animator->GetLayerWeight(1), weight);
    ExpectRotation(rig.arm->localRotation(), EulerToQuat({0, 0, armZ}));
  }
  // Bones the carry clip leaves alone keep the base layer's pose.
  rig.animator->Play("Swing", 0, 0.5f);
  rig.animator->Update(0.0f);
  EXPECT_NEAR(rig.leg->localPosition().y, 0.5f, 1e-5f);
}

// No Update comes first, so Play itself has to load the asset to look the state up. The message
// gives the hash, not the name, because a state can also be asked for by hash alone.
TEST_F(AnimatorTest, PlayingAStateTheLayerDoesNotHaveFailsWithTheFile) {
  Rig rig;
  try {
    rig.animator->Play("Dance");
    FAIL() << "no ContentError";
  } catch (const ContentError& error) {
    EXPECT_EQ(std::string(error.what()), "animators/rig.json: layer 0 \"Base\" has no state with hash " +
                                             std::to_string(Animator::StringToHash("Dance")));
  }
}

// Needs an asset with a fade, so it writes its own and does without the fixture's content root.
// The layer names no default state, and the first one listed, Down, is what plays.
TEST(AnimatorFadeTest, ANewStateOfTheBaseLayerFadesInFromThePoseShown) {
  ScopedTempDir dir;
  testing_support::ScopedContentRoot contentRoot{dir.path()};
  std::filesystem::create_directories(dir.path() / "animators");
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // the animator reads it.
  std::ofstream(dir.path() / "animators/fade.json") << R"({"bones": ["Arm", "Arm/Hand", "Leg"],
      "clips": [{"name": "Down", "length": 1, "tracks": [{"bone": "Arm", "t": [0], "rot": [[0, 0, 0]]}]},
                {"name": "Up", "length": 1, "tracks": [{"bone": "Arm", "t": [0], "rot": [[90, 0, 0]]}]}],
      "layers": [{"name": "Base", "fade": 0.2, "states": [{"name": "Down", "clip": "Down"}, {"name": "Up", "clip": "Up"}]}]})";
  Rig rig("fade");
  rig.animator->Update(0.5f);
  ExpectRotation(rig.arm->localRotation(), EulerToQuat({0, 0, 0}));
  rig.animator->Play("Up");
  // The fade lasts 0.2 s: after 0.1 s the arm is half-way from 0 to 90 degrees, after 0.2 s it has
  // arrived, and a further step must not carry it past.
  for (const float armX : {45.0f, 90.0f, 90.0f}) {
    rig.animator->Update(0.1f);
    ExpectRotation(rig.arm->localRotation(), EulerToQuat({armX, 0, 0}));
  }
  EXPECT_EQ(rig.animator->CurrentStateName(), "Up");
}

// Runs inside an engine, unlike the tests that call Update themselves, because here the engine
// catches the error, logs it and switches the component off. Three frames with one log line show
// that it is not tried again.
TEST_F(AnimatorTest, AnAnimatorThatCannotBindIsReportedOnceAndStaysOff) {
  testing_support::LogCapture log;
  testing_support::TestWorld world;
  world.ExpectCaughtExceptions(1);
  Node* root = world.LoadEmpty().CreateRoot("Customer");
  auto* animator = root->AddComponent<Animator>();  // wakes at once, naming no asset
  world.engine.RunFrames(3, 0.1f);
  EXPECT_FALSE(animator->enabled());
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].condition.find(
                R"(node "Customer" component Animator field "controller": names no animator asset)"),
            std::string::npos)
      << log.lines[0].condition;
}

// A broken document and the exact error it must give.
struct BadAsset {
  const char* what;
  std::string document;
  std::string message;
};

void PrintTo(const BadAsset& asset, std::ostream* out) {
  *out << asset.what;
}

// Members are built in the order declared, so the folder has to stay above the content root that
// takes its path.
class AnimatorAssetErrorTest : public testing::TestWithParam<BadAsset> {
 protected:
  ScopedTempDir _dir;
  testing_support::ScopedContentRoot _contentRoot{_dir.path()};
};

TEST_P(AnimatorAssetErrorTest, NamesTheFileAndTheField) {
  std::filesystem::create_directories(_dir.path() / "animators");
  std::ofstream(_dir.path() / "animators/bad.json") << GetParam().document;
  // The name picks bad.json, and this tree gives the bones to bind to: "Arm/Finger" is refused
  // because the arm's child is called Hand.
  Rig rig("bad");
  try {
    rig.animator->Update(0.0f);
    FAIL() << "no ContentError";
  } catch (const ContentError& error) {
    EXPECT_EQ(std::string(error.what()), GetParam().message);
  }
}

// A document with the given bones, clips and layers.
std::string Asset(const std::string& bones, const std::string& clips, const std::string& layers) {
  // The three parts go in as they are, so each has to be a complete JSON value.
  return R"({"bones": )" + bones + R"(, "clips": )" + clips + R"(, "layers": )" + layers + "}";
}
const std::string kBones = R"(["Arm", "Leg"])";
const std::string kClips =
    R"([{"name": "Rest", "length": 1, "tracks": [{"bone": "Arm", "t": [0], "rot": [[0, 0, 0]]}]}])";
// Extra layer fields in the second argument must start with a comma, since they follow the states
// directly.
std::string Layer(const std::string& states, const std::string& more = "") {
  return R"([{"name": "Base", "states": )" + states + more + "}]";
}
const std::string kIdle = R"([{"name": "Idle", "clip": "Rest"}])";

// Each document departs from a working one in a single place, so the error can have one cause.
// Indices in the field paths count from 0: the missing "Run" is the second entry of "from" and is
// reported as from[1].
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorAssetErrorTest,
    testing::Values(
        BadAsset{"a state names a missing clip",
                 Asset(kBones, kClips, Layer(R"([{"name": "Idle", "clip": "Wave"}])")),
                 R"(animators/bad.json: field "layers[0].states[0].clip": unknown clip "Wave")"},
        BadAsset{
            "a state goes on to a missing state",
            Asset(
                kBones, kClips,
                Layer(
                    R"([{"name": "Idle", "clip": "Rest"}, {"name": "Sit", "clip": "Rest", "loop": false, "next": "Stand"}])")),
            R"(animators/bad.json: field "layers[0].states[1].next": unknown state "Stand")"},
        BadAsset{"the default state is missing",
                 Asset(kBones, kClips, Layer(kIdle, R"(, "default": "Idel")")),
                 R"(animators/bad.json: field "layers[0].default": unknown state "Idel")"},
        BadAsset{
            "a transition leads to a missing state",
            Asset(kBones, kClips,
                  Layer(kIdle, R"(, "transitions": [{"trigger": "Go", "from": ["Idle"], "to": "Gone"}])")),
            R"(animators/bad.json: field "layers[0].transitions[0].to": unknown state "Gone")"},
        BadAsset{
            "a transition leaves a missing state",
            Asset(kBones, kClips,
                  Layer(kIdle,
                        R"(, "transitions": [{"trigger": "Go", "from": ["Idle", "Run"], "to": "Idle"}])")),
            R"(animators/bad.json: field "layers[0].transitions[0].from[1]": unknown state "Run")"},
        BadAsset{
            "a track names a bone the asset does not list",
            Asset(
                kBones,
                R"([{"name": "Rest", "length": 1, "tracks": [{"bone": "Tail", "t": [0], "rot": [[0, 0, 0]]}]}])",
                Layer(kIdle)),
            R"(animators/bad.json: field "clips[0].tracks[0].bone": unknown bone "Tail" (not in "bones"))"},
        BadAsset{
            "a listed bone is not under the animator's node",
            Asset(R"(["Arm", "Arm/Finger"])", kClips, Layer(kIdle)),
            R"(animators/bad.json: node "Rig" field "bones[1]": no node "Arm/Finger" under the animator's node)"},
        BadAsset{
            "a track has fewer rotations than times",
            Asset(
                kBones,
                R"([{"name": "Rest", "length": 1, "tracks": [{"bone": "Arm", "t": [0, 1], "rot": [[0, 0, 0]]}]}])",
                Layer(kIdle)),
            R"(animators/bad.json: field "clips[0].tracks[0].rot": has 1 keys for 2 times)"},
        BadAsset{
            "key times fall back",
            Asset(
                kBones,
                R"([{"name": "Rest", "length": 1, "tracks": [{"bone": "Arm", "t": [0.5, 0.2], "pos": [[0, 0, 0], [0, 1, 0]]}]}])",
                Layer(kIdle)),
            R"(animators/bad.json: field "clips[0].tracks[0].t[1]": key times must rise)"},
        BadAsset{"a misspelt state key",
                 Asset(kBones, kClips, Layer(R"([{"name": "Idle", "clip": "Rest", "lop": false}])")),
                 R"(animators/bad.json: field "layers[0].states[0].lop": unknown field of AnimatorState)"},
        BadAsset{"no layer", Asset(kBones, kClips, "[]"),
                 R"(animators/bad.json: field "layers": an animator needs at least one layer)"}));

}  // namespace
}  // namespace engine
