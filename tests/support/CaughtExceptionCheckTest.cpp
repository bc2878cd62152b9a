/*
 * Provokes exceptions in the engine loop with a component that throws on every update, then checks
 * when the test fails and with what text. Worlds expected to fail live inside the statement given
 * to EXPECT_NONFATAL_FAILURE, so a failure raised by the end of their scope is captured there and
 * does not fail the outer test.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "support/GameHarness.h"
#include "support/TestWorld.h"

namespace {

using testing_support::GameHarness;
using testing_support::TestWorld;

// Throws from every Update, as a broken game component would.
class BrokenTreadmill : public engine::Component {
 public:
  void Update() override { throw std::runtime_error("the treadmill belt snapped"); }
};

// One frame means one Update and so one caught exception, the count the tests below rely on.
void BreakOneFrame(TestWorld& world) {
  world.LoadEmpty().CreateRoot("Treadmill")->AddComponent<BrokenTreadmill>();
  world.engine.RunFrames(1, 0.1f);
}

TEST(CaughtExceptionCheck, AnExceptionNobodyExpectedFailsTheTestWithItsText) {
  EXPECT_NONFATAL_FAILURE(
      {
        TestWorld world;
        BreakOneFrame(world);
      },
      "caught 1 exception(s), the test expected 0; the engine log's exceptions:\n"
      "  std::runtime_error: the treadmill belt snapped");
  // The real game's harness checks the same way.
  EXPECT_NONFATAL_FAILURE(
      {
        GameHarness game;
        game.engine()
            .sceneManager()
            .persistentScene()
            .CreateRoot("Treadmill")
            ->AddComponent<BrokenTreadmill>();
        game.RunFrames(2);
      },
      "caught 2 exception(s), the test expected 0");
}

TEST(CaughtExceptionCheck, ATestSaysHowManyItExpects) {
  {
    // Nothing captures failures here: the one exception matches the count announced before the
    // frame runs, so the world must raise none.
    TestWorld world;
    world.ExpectCaughtExceptions(1);
    BreakOneFrame(world);
  }
  // Too few exceptions fail as well: 2 announced, 1 thrown.
  EXPECT_NONFATAL_FAILURE(
      {
        TestWorld world;
        world.ExpectCaughtExceptions(2);
        BreakOneFrame(world);
      },
      "caught 1 exception(s), the test expected 2");
}

}  // namespace
