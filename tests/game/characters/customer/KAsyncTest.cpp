#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/characters/customer/KAsync.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

namespace {

using Game::KAsync;

class KAsyncTest : public ::testing::Test {
 protected:
  void Frames(int n) { world.engine.RunFrames(n, 1.0f / 60.0f); }

  testing_support::TestWorld world;
  testing_support::LogCapture log;
  std::vector<std::string> ran;
};

// A call made with count n runs in the (n + 1)-th update after it was made, and calls due together run
// in the order they were made.
TEST_F(KAsyncTest, ACallWithCountNRunsInTheNPlusFirstUpdate) {
  int owner = 0;
  KAsync::DelayCall(
      &owner, [this] { ran.push_back("zero"); }, 0);
  KAsync::DelayCall(
      &owner, [this] { ran.push_back("two"); }, 2);
  KAsync::DelayCall(
      &owner, [this] { ran.push_back("zero again"); }, 0);
  Frames(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"zero", "zero again"}));
  Frames(1);
  EXPECT_EQ(ran.size(), 2u);
  Frames(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"zero", "zero again", "two"}));
  EXPECT_EQ(KAsync::Instance().PendingCount(), 0u);
}

TEST_F(KAsyncTest, AKeyedCallReplacesThePendingOneWithTheSameKey) {
  int owner = 0;
  KAsync::DelayCall(
      &owner, [this] { ran.push_back("first"); }, 5, "machine");
  KAsync::DelayCall(
      &owner, [this] { ran.push_back("second"); }, 1, "machine");
  EXPECT_EQ(log.Count("Overwrite: machine"), 1);
  Frames(3);
  EXPECT_EQ(ran, (std::vector<std::string>{"second"}));
  Frames(5);
  EXPECT_EQ(ran, (std::vector<std::string>{"second"}));
}

// A call never outlives whoever scheduled it: its owner's Dispose cancels it, and a component owner
// that is destroyed takes its calls with it.
TEST_F(KAsyncTest, CallsDieWithTheirOwner) {
  int disposed = 0;
  KAsync::DelayCall(
      &disposed, [this] { ran.push_back("disposed owner"); }, 1);
  KAsync::Instance().CancelAll(&disposed);

  engine::Scene& scene = world.LoadEmpty();
  engine::Node* node = scene.CreateRoot("Machine");
  auto* component = node->AddComponent<engine::Component>();
  KAsync::DelayCall(
      component, [this] { ran.push_back("destroyed owner"); }, 2);
  world.engine.Destroy(node);
  Frames(5);
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(KAsync::Instance().PendingCount(), 0u);
}

TEST_F(KAsyncTest, AThrowingCallIsLoggedAndTheOthersStillRun) {
  int owner = 0;
  KAsync::DelayCall(
      &owner, [] { throw std::runtime_error("machine gone"); }, 0);
  KAsync::DelayCall(
      &owner, [this] { ran.push_back("after"); }, 0);
  Frames(1);
  EXPECT_EQ(log.Count("Exception: machine gone"), 1);
  EXPECT_EQ(ran, (std::vector<std::string>{"after"}));
}

}  // namespace
