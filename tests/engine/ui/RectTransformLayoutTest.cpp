#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "support/ScopedScreenSize.h"
#include "support/UiTestWorld.h"

namespace {

using engine::Node;
using engine::ui::Rect;
using engine::ui::RectTransform;
using testing_support::ScopedScreenSize;
using testing_support::UiTestWorld;

void ExpectRectNear(const Rect& actual, const Rect& expected, const std::string& what) {
  constexpr float kTolerance = 1e-3f;
  EXPECT_NEAR(actual.min.x, expected.min.x, kTolerance) << what;
  EXPECT_NEAR(actual.min.y, expected.min.y, kTolerance) << what;
  EXPECT_NEAR(actual.max.x, expected.max.x, kTolerance) << what;
  EXPECT_NEAR(actual.max.y, expected.max.y, kTolerance) << what;
}

RectTransform* AddElement(Node& parent, const std::string& name, glm::vec2 anchorMin, glm::vec2 anchorMax,
                          glm::vec2 pivot, glm::vec2 anchoredPosition, glm::vec2 sizeDelta) {
  auto* rect = parent.CreateChild(name)->AddComponent<RectTransform>();
  rect->anchorMin = anchorMin;
  rect->anchorMax = anchorMax;
  rect->pivot = pivot;
  rect->anchoredPosition = anchoredPosition;
  rect->sizeDelta = sizeDelta;
  return rect;
}

// A corner badge and a bottom bar stretched across (pivot at its left end) on a 1080x1920 portrait canvas, on
// three screens.
TEST(UiLayout, AnchoredRectsFollowTheScreenThroughTheCanvasScaler) {
  struct Case {
    int width, height;
    float match;
    float scale;
    glm::vec2 canvasSize;
    Rect badge, bar;  // canvas units
  };
  const std::vector<Case> cases = {
      {1080, 1920, 0.0f, 1.0f, {1080, 1920}, {{860, 1790}, {1060, 1890}}, {{30, 10}, {1070, 160}}},
      // Narrower and taller, width matched: the canvas grows taller, the badge stays at the top.
      {720, 1600, 0.0f, 2.0f / 3.0f, {1080, 2400}, {{860, 2270}, {1060, 2370}}, {{30, 10}, {1070, 160}}},
      // Wider, height matched: the canvas grows wider, the badge stays at the right.
      {1080, 1600, 1.0f, 5.0f / 6.0f, {1296, 1920}, {{1076, 1790}, {1276, 1890}}, {{30, 10}, {1286, 160}}},
  };
  for (const Case& c : cases) {
    const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height);
    ScopedScreenSize screen(c.width, c.height);
    UiTestWorld ui;
    auto* canvas = ui.AddCanvas("Hud");
    canvas->matchWidthOrHeight = c.match;
    RectTransform* badge =
        AddElement(canvas->node(), "Badge", {1, 1}, {1, 1}, {1, 1}, {-20, -30}, {200, 100});
    RectTransform* bar = AddElement(canvas->node(), "Bar", {0, 0}, {1, 0}, {0, 0}, {30, 10}, {-40, 150});

    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5f) << what;
    ExpectRectNear(canvas->canvasRect(), {{0, 0}, c.canvasSize}, what + " canvas");
    ExpectRectNear(badge->rect(), c.badge, what + " badge");
    ExpectRectNear(bar->rect(), c.bar, what + " bar");
    ExpectRectNear(badge->screenRect(), {c.badge.min * c.scale, c.badge.max * c.scale}, what + " badge px");
    ExpectRectNear(bar->screenRect(), {c.bar.min * c.scale, c.bar.max * c.scale}, what + " bar px");
  }
}

// Scale applies about the pivot and carries down to children; SetPosition lands the pivot on the
// screen point through both the parent's scale and the canvas scale.
TEST(UiLayout, ScaleCarriesToChildrenAndSetPositionInvertsTheLayout) {
  ScopedScreenSize screen(720, 1600);  // canvas scale 2/3
  UiTestWorld ui;
  auto* canvas = ui.AddCanvas("Hud");
  RectTransform* bar = AddElement(canvas->node(), "Bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-40, 150});
  RectTransform* knob =
      AddElement(bar->node(), "Knob", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50});
  bar->node().SetLocalScale(glm::vec3(0.5f));

  // Unscaled the knob is centred at (540, 85); halved about the bar's pivot (540, 10).
  ExpectRectNear(bar->rect(), {{280, 10}, {800, 85}}, "bar");
  ExpectRectNear(knob->rect(), {{515, 35}, {565, 60}}, "knob");

  EXPECT_NEAR(knob->pixelScale().x, 0.5f * 2.0f / 3.0f, 1e-6f);

  knob->SetPosition(glm::vec3(300, 200, 0));
  EXPECT_NEAR(knob->position().x, 300.0f, 1e-3f);
  EXPECT_NEAR(knob->position().y, 200.0f, 1e-3f);
  const float side = 100 * 0.5f * (2.0f / 3.0f);
  ExpectRectNear(knob->screenRect(), {{300 - side / 2, 200 - side / 4}, {300 + side / 2, 200 + side / 4}},
                 "moved");
}

}  // namespace
