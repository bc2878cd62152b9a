/*
 * Drives two UI components through simulated 60 Hz frames and checks the node scale and position
 * they leave behind. The button cases send a press and a release through the test world's pointer
 * and step frames after each. The sprite case starts its animation directly and counts arrivals
 * through a delegate.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/ui/Button.h"
#include "game/ui/ButtonAnimation.h"
#include "game/ui/SpriteView.h"
#include "support/UiTestWorld.h"

namespace {

using testing_support::UiTestWorld;

struct PressCase {
  // Doubles as the suffix of the generated test name, so it must be unique and hold only letters,
  // digits or underscores.
  const char* what;
  bool hasButton;
  // Read only when hasButton is true; without a button there is nothing to set it on.
  bool interactable;
  bool animates;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const PressCase& c, std::ostream* out) {
  *out << c.what;
}

class ButtonAnimationTest : public testing::TestWithParam<PressCase> {};

TEST_P(ButtonAnimationTest, ShrinksWhileHeldAndSpringsBackOnlyWhenInteractable) {
  const PressCase& c = GetParam();
  UiTestWorld ui;
  engine::Node* canvas = &ui.AddCanvas("Hud")->node();
  engine::Node* node = UiTestWorld::AddBox(*canvas, "Button", {100, 100}, {300, 200});
  if (c.hasButton) node->AddComponent<engine::ui::Button>()->interactable = c.interactable;
  node->AddComponent<Game::ButtonAnimation>();
  ui.Down({150, 150});
  // Six frames give the shrink 0.1 s to reach its held size.
  for (int i = 0; i < 6; ++i) ui.world.engine.Frame(1.0f / 60.0f);
  EXPECT_NEAR(node->localScale().x, c.animates ? 0.9f : 1.0f, 1e-5f) << c.what;
  ui.Up({150, 150});
  // Sampled after every frame, because the final scale is 1 whether or not the button animated.
  bool overshot = false;
  for (int i = 0; i < 12; ++i) {
    ui.world.engine.Frame(1.0f / 60.0f);
    overshot = overshot || node->localScale().x > 1.0f;
  }
  EXPECT_NEAR(node->localScale().x, 1.0f, 1e-5f) << c.what;
  EXPECT_EQ(overshot, c.animates) << "the release springs past full size: " << c.what;
}

INSTANTIATE_TEST_SUITE_P(Presses, ButtonAnimationTest,
                         testing::Values(PressCase{"Interactable", true, true, true},
                                         PressCase{"Disabled", true, false, false},
                                         PressCase{"NoButton", false, false, false}),
                         [](const auto& param) { return std::string(param.param.what); });

TEST(SpriteView, BurstsToTheIntroPointThenFliesToTheEndAndReportsOnce) {
  UiTestWorld ui;
  engine::Node* canvas = &ui.AddCanvas("Hud")->node();
  engine::Node* node = UiTestWorld::AddBox(*canvas, "Star", {500, 500}, {560, 560});
  auto* star = node->AddComponent<Game::SpriteView>();
  int arrivals = 0;
  struct Counter {
    int* count;
    void OnArrive(Game::SpriteView*) { ++*count; }
  } counter{&arrivals};
  star->ON_MOVE_COMPLETE.Add(Game::Delegate<Game::SpriteView*>::Of<&Counter::OnArrive>(&counter));

  star->DoIntroAnimation({700, 900, 0}, {100, 1800, 0});
  float peakScale = 0.0f;
  for (int i = 0; i < 46; ++i) {  // just past the 0.75 s intro
    ui.world.engine.Frame(1.0f / 60.0f);
    peakScale = std::max(peakScale, node->localScale().x);
  }
  EXPECT_GE(peakScale, 2.5f - 1e-4f);
  // Reaching the intro point must not count as an arrival.
  EXPECT_EQ(arrivals, 0);
  // 46 + 62 frames make 1.8 s against 1.75 s of animation, so a few frames remain in which a
  // repeated report would show.
  for (int i = 0; i < 62; ++i) ui.world.engine.Frame(1.0f / 60.0f);  // the 1 s flight
  EXPECT_EQ(arrivals, 1);
  const glm::vec3 end = star->RectTransform()->position();
  EXPECT_NEAR(end.x, 100.0f, 1e-3f);
  EXPECT_NEAR(end.y, 1800.0f, 1e-3f);
  EXPECT_NEAR(node->localScale().x, 1.0f, 1e-5f);
}

}  // namespace
