#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Slider.h"
#include "support/UiTestWorld.h"

namespace {

using engine::ui::RectTransform;
using engine::ui::Slider;
using testing_support::UiTestWorld;

// A developer-screen slider over x 100..500 with a whole-number range 0..8 and a fill bar.
TEST(UiSlider, PressAndDragSetTheValueAcrossTheFillArea) {
  UiTestWorld ui;
  engine::Node& hud = ui.AddCanvas("Hud")->node();
  engine::Node* track = UiTestWorld::AddBox(hud, "Track", {100, 0}, {500, 50});
  auto* slider = track->AddComponent<Slider>();
  auto* fill = track->CreateChild("Fill")->AddComponent<RectTransform>();
  fill->anchorMin = {0, 0};
  fill->anchorMax = {1, 1};
  fill->sizeDelta = {0, 0};
  slider->fillRect = fill;
  slider->wholeNumbers = true;
  slider->SetMaxValue(8);
  std::vector<float> heard;
  slider->onValueChanged.Add([&](float v) { heard.push_back(v); });

  ui.Down({210, 25});  // 27.5% of the way: 2.2 -> 2
  ui.Move({250, 25});  // 3.0 -> 3
  ui.Move({255, 25});  // 3.1 is still 3: not heard again
  ui.Move({900, 25});  // clamped
  ui.Up({900, 25});
  EXPECT_EQ(heard, (std::vector<float>{2, 3, 8}));
  EXPECT_FLOAT_EQ(fill->anchorMax.x, 1.0f);

  // A narrower range pulls the value in and says so; setting without notice stays quiet.
  slider->SetMaxValue(4);
  slider->SetValueWithoutNotify(1);
  EXPECT_EQ(heard, (std::vector<float>{2, 3, 8, 4}));
  EXPECT_FLOAT_EQ(fill->anchorMax.x, 0.25f);
  EXPECT_FLOAT_EQ(fill->rect().width(), 100.0f);

  slider->interactable = false;
  ui.Tap({400, 25});
  EXPECT_FLOAT_EQ(slider->value(), 1.0f);
}

}  // namespace
