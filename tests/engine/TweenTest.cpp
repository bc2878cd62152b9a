/*
 * Checks the easing curves as plain functions, then drives the tween service through whole engine
 * frames and inspects the nodes afterwards. A tween test builds its own Rig, starts tweens through
 * the manager, advances time in known steps, and compares transforms, handles and callback counts
 * with values worked out from the elapsed frames. Frame numbers seen by callbacks serve as the
 * clock, so the order of creating, running and killing tweens matters. End values are mostly
 * compared with exact equality, which demands that a finished tween leaves precisely its target
 * behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Rotation.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "support/TestWorld.h"

namespace {

using engine::Ease;
using engine::Node;
using engine::Tween;

// Written out by hand, so a new ease gets the end-point and landing checks only once it is added
// here.
constexpr Ease kAllEases[] = {Ease::Linear,   Ease::InOutQuad, Ease::OutQuad, Ease::OutCubic,
                              Ease::OutQuart, Ease::OutSine,   Ease::OutCirc, Ease::OutBack};

// Runs a function in its Update, to make tweens in the middle of a frame.
class OnUpdate : public engine::Component {
 public:
  void Update() override {
    // The component exists before its function is assigned, and calling an empty std::function
    // throws.
    if (call) call(engine::Time::frameCount());
  }
  std::function<void(int64_t frame)> call;
};

// Members initialise in declaration order: world must stay first, because the scene, the service
// and the node all come out of it.
struct Rig {
  testing_support::TestWorld world;
  engine::Scene& scene = world.LoadEmpty();
  engine::TweenManager& tweens = world.engine.Service<engine::TweenManager>();
  Node* node = scene.CreateRoot("Box");

  // At 0.1 s a frame, a 0.5 s tween takes five frames; the frame numbers expected below depend on
  // this step.
  void Run(int frames) { world.engine.RunFrames(frames, 0.1f); }
};

TEST(Ease, CurvesStartAtZeroEndAtOneAndHaveTheirShape) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // InOutQuad is sampled in both halves because they follow different formulas: 2 * 0.25^2 = 0.125
  // on the way in, 1 - 2 * 0.25^2 = 0.875 on the way out.
  for (const Case& c :
       {Case{Ease::Linear, 0.5f, 0.5f}, Case{Ease::InOutQuad, 0.25f, 0.125f},
        Case{Ease::InOutQuad, 0.75f, 0.875f}, Case{Ease::OutQuad, 0.5f, 0.75f},
        Case{Ease::OutCubic, 0.5f, 0.875f}, Case{Ease::OutQuart, 0.5f, 0.9375f},
        Case{Ease::OutSine, 0.5f, std::sqrt(0.5f)}, Case{Ease::OutCirc, 0.5f, std::sqrt(0.75f)}}) {
    EXPECT_NEAR(engine::EaseValue(c.ease, c.t), c.expected, 1e-6f)
        << static_cast<int>(c.ease) << " at " << c.t;
  }
  for (Ease ease : kAllEases) {
    EXPECT_NEAR(engine::EaseValue(ease, 0.0f), 0.0f, 1e-6f) << static_cast<int>(ease);
    EXPECT_NEAR(engine::EaseValue(ease, 1.0f), 1.0f, 1e-6f) << static_cast<int>(ease);
  }
}

TEST(Ease, OutBackPeaksAboveOneByItsOvershoot) {
  // With s = 3 the peak lies at u = -0.5, giving 1 - 0.5 + 0.75 = 1.25. With s = 0 nothing
  // overshoots and the maximum is the end value 1.
  for (float s : {engine::kDefaultOvershoot, 3.0f, 0.0f}) {
    float peak = 0.0f;
    for (int i = 0; i <= 10000; ++i) peak = std::max(peak, engine::EaseValue(Ease::OutBack, i / 10000.0f, s));
    // The curve 1 + (s+1)u^3 + s u^2 (u = t-1) peaks at 1 + 4s^3 / (27 (s+1)^2): 10% for the default.
    EXPECT_NEAR(peak, 1.0f + 4.0f * s * s * s / (27.0f * (s + 1.0f) * (s + 1.0f)), 1e-4f) << s;
  }
}

TEST(Tween, EveryOperationLandsExactlyOnItsEndOnceWithAnyEase) {
  struct Op {
    const char* name;
    std::function<Tween(Rig&)> start;
    std::function<bool(Rig&)> atEnd;
  };
  // These components are exact binary fractions, so subtracting the parent's (1, 2, 3) and adding
  // it back loses nothing and == is a fair test.
  const glm::vec3 to(3.5f, -2.25f, 7.0f);
  // Same angles as the Euler case below. The parent is never rotated, so this one quaternion is
  // the expected result for both world and local rotation.
  const glm::quat turned = engine::EulerToQuat({10.0f, 200.0f, -30.0f});
  const std::vector<Op> ops = {
      {"Move", [&](Rig& r) { return r.tweens.Move(*r.node, to, 0.5f); },
       [&](Rig& r) { return r.node->position() == to; }},
      {"MoveLocal", [&](Rig& r) { return r.tweens.MoveLocal(*r.node->parent(), to, 0.5f); },
       [&](Rig& r) { return r.node->parent()->localPosition() == to; }},
      {"Rotate", [&](Rig& r) { return r.tweens.Rotate(*r.node, turned, 0.5f); },
       [&](Rig& r) { return r.node->rotation() == turned; }},
      {"RotateLocal euler",
       [&](Rig& r) { return r.tweens.RotateLocal(*r.node, glm::vec3(10, 200, -30), 0.5f); },
       [&](Rig& r) { return r.node->localRotation() == turned; }},
      {"Scale", [&](Rig& r) { return r.tweens.Scale(*r.node, to, 0.5f); },
       [&](Rig& r) { return r.node->localScale() == to; }},
      {"To",
       [&](Rig& r) {
         return r.tweens.To<float>([&r] { return r.node->localScale().y; },
                                   [&r](const float& y) {
                                     r.node->SetLocalScale({1, y, 1});
                                   },
                                   -2.25f, 0.5f);
       },
       [&](Rig& r) { return r.node->localScale().y == -2.25f; }},
  };
  for (const Op& op : ops)
    for (Ease ease : kAllEases) {
      // A fresh Rig for each pair starts from untouched transforms and lets the completion frame
      // be checked as an absolute number.
      Rig rig;
      Node* child = rig.node->CreateChild("Lid");
      rig.node->SetPosition({1, 2, 3});
      std::swap(rig.node, child);  // tween the child, so world and local differ
      int completed = 0;
      int64_t completedAt = -1;
      const Tween tween = op.start(rig).SetEase(ease).OnComplete([&] {
        ++completed;
        completedAt = engine::Time::frameCount();
      });
      // Four frames reach 0.4 s of 0.5 s, so the end must not show yet. The next four run past it,
      // which would expose a callback that fires twice.
      rig.Run(4);
      EXPECT_FALSE(op.atEnd(rig)) << op.name << " ease " << static_cast<int>(ease);
      EXPECT_TRUE(tween.IsActive());
      rig.Run(4);
      EXPECT_TRUE(op.atEnd(rig)) << op.name << " ease " << static_cast<int>(ease);
      EXPECT_EQ(completed, 1) << op.name;
      EXPECT_EQ(completedAt, 5) << op.name << ": 0.5 s made between frames ends on frame 5 at dt 0.1";
      EXPECT_FALSE(tween.IsActive());
    }
}

TEST(Tween, KillStopsWhereItIsOrCompletes) {
  for (bool complete : {false, true}) {
    Rig rig;
    Node* other = rig.scene.CreateRoot("Other");
    int completed = 0;
    rig.tweens.Move(*rig.node, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    rig.tweens.Scale(*rig.node, 4.0f, 1.0f).OnComplete([&] { ++completed; });
    // Two identical tweens share this node, so killing one through its handle must leave the other
    // running to its end.
    const Tween untouched = rig.tweens.MoveY(*other, 5.0f, 1.0f);
    const Tween killedByHandle = rig.tweens.MoveY(*other, 5.0f, 1.0f).OnComplete([&] { ++completed; });
    rig.Run(3);
    // The count covers the Move and the Scale on this node; the two tweens on the other node are
    // not included. With the handle's kill, that makes three completions when completing.
    EXPECT_EQ(rig.tweens.Kill(*rig.node, complete), 2);
    killedByHandle.Kill(complete);
    killedByHandle.Kill(complete);  // a second kill does nothing
    EXPECT_EQ(completed, complete ? 3 : 0);
    if (complete)
      EXPECT_EQ(rig.node->position(), glm::vec3(10, 0, 0));
    else
      EXPECT_NEAR(rig.node->position().x, 3.0f, 1e-4f);
    if (complete)
      EXPECT_EQ(rig.node->localScale(), glm::vec3(4.0f));
    else
      EXPECT_TRUE(rig.node->localScale().x > 1.0f && rig.node->localScale().x < 4.0f);
    rig.Run(20);
    EXPECT_EQ(completed, complete ? 3 : 0) << "killed tweens never complete later";
    EXPECT_NEAR(rig.node->position().x, complete ? 10.0f : 3.0f, 1e-4f) << "and never move again";
    EXPECT_FALSE(untouched.IsActive());
    EXPECT_EQ(other->position().y, 5.0f);
  }
}

TEST(Tween, PunchScaleSwingsAndReturnsExactlyToTheStart) {
  for (float elasticity : {0.0f, 1.0f}) {
    Rig rig;
    const glm::vec3 start(2.0f, 1.5f, 1.0f);
    rig.node->SetLocalScale(start);
    rig.tweens.PunchScale(*rig.node, glm::vec3(0.5f), 1.0f, 3, elasticity);
    // Both extremes start at zero, so lowest stays exactly zero unless a sample falls below the
    // starting scale.
    float highest = 0.0f, lowest = 0.0f;
    // Nine rounds of three short frames cover 0.9 s of the 1 s punch, sampled every 0.1 s; the two
    // frames run afterwards carry it past its end.
    for (int frame = 0; frame < 9; ++frame) {
      rig.world.engine.Frame(0.1f / 3.0f);
      rig.world.engine.Frame(0.1f / 3.0f);
      rig.world.engine.Frame(0.1f / 3.0f);
      highest = std::max(highest, rig.node->localScale().x - start.x);
      lowest = std::min(lowest, rig.node->localScale().x - start.x);
    }
    EXPECT_GT(highest, 0.25f) << elasticity;
    if (elasticity == 0.0f)
      EXPECT_GE(lowest, 0.0f) << "no swing below the start without elasticity";
    else
      EXPECT_LT(lowest, -0.1f) << "full elasticity swings below the start";
    rig.Run(2);
    EXPECT_EQ(rig.node->localScale(), start) << elasticity;
    EXPECT_FALSE(rig.tweens.IsTweening(*rig.node));
  }
}

TEST(Tween, DelayedCallsAndDelaysCountGameTime) {
  Rig rig;
  std::vector<int64_t> calls;
  rig.tweens.DelayedCall(0.3f, [&] { calls.push_back(engine::Time::frameCount()); });
  rig.tweens.DelayedCall(0.3f, [&] { calls.push_back(-1); }).Kill();
  const Tween late = rig.tweens.DelayedCall(0.5f, [&] { calls.push_back(-2); });
  // Made during frame 1's Update: time counts from frame 2 on, as it does for one made between frames.
  rig.node->AddComponent<OnUpdate>()->call = [&](int64_t frame) {
    // Adding 10 tells this call apart from the others: made in frame 1, it counts frames 2 and 3
    // and records 13.
    if (frame == 1) rig.tweens.DelayedCall(0.2f, [&] { calls.push_back(10 + engine::Time::frameCount()); });
  };
  // A delayed tween reads its start when the delay is over: the node moved in the meantime.
  rig.tweens.MoveX(*rig.node, 10.0f, 0.2f).SetDelay(0.2f).SetEase(Ease::Linear);
  // The delay uses up frames 1 and 2, so moving the node to 6 after frame 1 still changes the
  // start. Frame 3 is then half of the 0.2 s move: 6 + (10 - 6) / 2 = 8.
  rig.Run(1);
  rig.node->SetPosition({6, 0, 0});
  rig.Run(2);
  EXPECT_NEAR(rig.node->position().x, 8.0f, 1e-4f) << "half way from 6, not from 0";
  EXPECT_EQ(calls, (std::vector<int64_t>{3, 13}));
  // Only 0.3 s have passed, so this call is still pending; the five frames that follow would
  // otherwise reach its 0.5 s.
  late.Kill();
  rig.Run(5);
  EXPECT_EQ(calls, (std::vector<int64_t>{3, 13}));
  EXPECT_EQ(rig.node->position().x, 10.0f);
}

TEST(Tween, AxisMovesLeaveTheOtherAxes) {
  Rig rig;
  Node* parent = rig.scene.CreateRoot("Shelf");
  parent->SetPosition({0, 1, 0});
  Node* child = parent->CreateChild("Dumbbell");
  child->SetLocalPosition({1, 2, 3});
  rig.node->SetPosition({1, 2, 3});
  // Two axes of one node at once: each keeps what the other set.
  rig.tweens.MoveX(*rig.node, -4.0f, 0.5f).SetEase(Ease::OutBack);
  // Ends before the X move, which then runs on alone and must keep the finished 9.
  rig.tweens.MoveY(*rig.node, 9.0f, 0.3f);
  // The shelf stands at y = 1, so mixing up world and local coordinates would show as a changed
  // local y.
  rig.tweens.MoveLocalZ(*child, -1.0f, 0.4f);
  rig.Run(2);
  EXPECT_EQ(rig.node->position().z, 3.0f);
  EXPECT_EQ(child->localPosition().x, 1.0f);
  EXPECT_EQ(child->localPosition().y, 2.0f);
  rig.Run(4);
  EXPECT_EQ(rig.node->position(), glm::vec3(-4, 9, 3));
  EXPECT_EQ(child->localPosition(), glm::vec3(1, 2, -1));
}

TEST(Tween, CompletionCallbacksMayStartKillAndDestroy) {
  Rig rig;
  Node* doomed = rig.scene.CreateRoot("Doomed");
  int doomedCompleted = 0, victimCompleted = 0;
  const Tween victim = rig.tweens.MoveZ(*rig.node, 5.0f, 1.0f).OnComplete([&] { ++victimCompleted; });
  rig.tweens.Scale(*doomed, 3.0f, 1.0f).OnComplete([&] { ++doomedCompleted; });
  // Lives outside the callback so that the test can inspect the handle the callback assigns.
  Tween chained;
  rig.tweens.MoveX(*rig.node, 1.0f, 0.2f).OnComplete([&] {
    victim.Kill();
    rig.world.engine.Destroy(doomed);
    chained = rig.tweens.MoveX(*rig.node, 2.0f, 0.2f).SetEase(Ease::Linear).OnComplete([&] {
      // Were this tween still counted as running, completing it here would call this same callback
      // again.
      rig.tweens.Kill(*rig.node, true);  // kills nothing: this one is already complete
    });
  });
  rig.Run(2);
  EXPECT_TRUE(chained.IsActive());
  EXPECT_FALSE(victim.IsActive());
  // Read after the kill, so the final comparison proves that z stayed put while the chained tween
  // moved x.
  const float zWhenKilled = rig.node->position().z;
  EXPECT_EQ(rig.node->position().x, 1.0f) << "a tween made in a callback waits for the next frame";
  rig.Run(1);
  // Frame 3 is the chained tween's first step: half of 0.2 s, from 1 towards 2.
  EXPECT_NEAR(rig.node->position().x, 1.5f, 1e-5f);
  EXPECT_FALSE(rig.tweens.IsTweening(*doomed)) << "dropped with its node";
  rig.Run(3);
  EXPECT_EQ(rig.node->position(), glm::vec3(2, 0, zWhenKilled));
  EXPECT_EQ(victimCompleted, 0);
  EXPECT_EQ(doomedCompleted, 0);
}

}  // namespace
