/*
 * Checks when injected input becomes visible to game code and how long it stays so. Each test
 * injects events, runs a frame and looks at what a callback in the probe's Update copied out of
 * Input. Events wait for the next frame, and edges such as key down or back last for that frame
 * alone, while held keys and pointers persist until released.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

// Calls a probe in its Update, to see what the frame's game logic sees.
class Probe : public Component {
 public:
  // Empty until a test sets it, and calling an empty std::function throws, hence the check in
  // Update. The tests' lambdas capture locals by reference, so no frame may run once those locals
  // are gone.
  std::function<void()> onUpdate;
  void Update() override {
    if (onUpdate) onUpdate();
  }
};

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    probe = world.LoadEmpty().CreateRoot("Probe")->AddComponent<Probe>();
    world.engine.Frame(kDt);  // the probe starts updating from the next frame
  }
  void Frame() { world.engine.Frame(kDt); }

  static constexpr float kDt = 1.0f / 60.0f;
  testing_support::TestWorld world;
  Probe* probe = nullptr;
};

TEST_F(InputTest, PointerEventsWaitForTheNextFrameAndLastOneFrame) {
  Input::InjectPointerDown(0, {10, 20});
  Input::InjectPointerMove(0, {15, 25});
  Input::InjectPointerDown(3, {100, 200});
  EXPECT_TRUE(Input::pointerEvents().empty()) << "injected events are not seen before the frame starts";
  EXPECT_FALSE(Input::IsPointerDown(0));

  std::vector<PointerEvent> seen;
  // Takes a copy, replaced on every frame, so an empty frame also empties seen.
  probe->onUpdate = [&] { seen = Input::pointerEvents(); };
  Frame();
  // Stops the test here on a wrong count, before the elements are indexed.
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].pointerId, 0);
  EXPECT_EQ(seen[0].phase, PointerPhase::Down);
  EXPECT_EQ(seen[1].phase, PointerPhase::Move);
  EXPECT_EQ(seen[1].position, glm::vec2(15, 25));
  EXPECT_EQ(seen[2].pointerId, 3);
  EXPECT_TRUE(Input::IsPointerDown(0));
  EXPECT_TRUE(Input::IsPointerDown(3));
  // The Move came after the Down at (10, 20), so the later position wins.
  EXPECT_EQ(Input::PointerPosition(0), glm::vec2(15, 25));

  Input::InjectPointerUp(0, {16, 26});
  Frame();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].phase, PointerPhase::Up);
  EXPECT_FALSE(Input::IsPointerDown(0));
  EXPECT_TRUE(Input::IsPointerDown(3));

  Frame();
  EXPECT_TRUE(seen.empty()) << "a frame without input delivers nothing";
}

TEST_F(InputTest, KeysHaveHeldStateAndOneFrameEdges) {
  struct Seen {
    bool held, down, up, back;
    glm::vec2 axis;
  } seen{};
  probe->onUpdate = [&] {
    seen = {Input::GetKey(KeyCode::W), Input::GetKeyDown(KeyCode::W), Input::GetKeyUp(KeyCode::W),
            Input::GetBackDown(), Input::MoveAxis()};
  };

  Input::InjectKey(KeyCode::W, true);
  Input::InjectKey(KeyCode::LeftArrow, true);
  Frame();
  EXPECT_TRUE(seen.held);
  EXPECT_TRUE(seen.down);
  // Left gives x = -1 and W gives y = 1. The diagonal is not scaled to length 1.
  EXPECT_EQ(seen.axis, glm::vec2(-1, 1));

  Frame();
  EXPECT_TRUE(seen.held);
  EXPECT_FALSE(seen.down) << "down lasts only the frame the key went down";

  // Opposite keys cancel; a key held on both of its bindings counts once.
  Input::InjectKey(KeyCode::D, true);
  Input::InjectKey(KeyCode::UpArrow, true);
  Frame();
  // D against the held left arrow gives x = 0; W and the up arrow together give y = 1, not 2.
  EXPECT_EQ(seen.axis, glm::vec2(0, 1));

  Input::InjectKey(KeyCode::W, false);
  Frame();
  EXPECT_FALSE(seen.held);
  // The edge belongs to the key, not to the direction: W reports its release although the up arrow
  // is still down.
  EXPECT_TRUE(seen.up);
  EXPECT_EQ(seen.axis, glm::vec2(0, 1)) << "the up arrow still walks forward";

  // A back press comes and goes within one frame and still counts.
  Input::InjectBack();
  Frame();
  EXPECT_TRUE(seen.back);
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
  Frame();
  EXPECT_FALSE(seen.back);
}

}  // namespace
}  // namespace engine
