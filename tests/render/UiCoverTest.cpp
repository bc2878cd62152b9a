// Which UI panel hides the scene; only builds that have the window backend compile it.
#ifdef GYMKEEPER_HAS_WINDOW

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "render/UiCover.h"
#include "support/TestWorld.h"

namespace render {
namespace {

constexpr ImU32 kOpaque = IM_COL32(30, 40, 60, 255);
const ImVec2 kFrame(1080, 1920);

class UiCoverTest : public ::testing::Test {
 protected:
  // Every call puts its image on a root node of its own, so changing the sprite or fill of one
  // leaves the others plain.
  engine::ui::Image* NewImage() { return scene.CreateRoot("Image")->AddComponent<engine::ui::Image>(); }

  // Must stay above scene: members are initialised in declaration order, and scene is a reference
  // obtained from world.
  testing_support::TestWorld world;
  engine::Scene& scene = world.LoadEmpty();
};

// The first row is the plain cover. Each row that must not cover departs from it in one respect
// only, such as one edge short by a pixel or alpha 254 instead of 255, so a failing row names the
// condition that broke.
TEST_F(UiCoverTest, OnlyAPlainOpaqueFullyFilledImageOverTheWholeFrameCovers) {
  engine::ui::Image* plain = NewImage();
  engine::ui::Image* sprite = NewImage();
  sprite->sprite = "HotelIcon2";
  engine::ui::Image* halfFilled = NewImage();
  // The rectangle given for this image below still spans the frame, so only the fill amount can
  // rule it out.
  halfFilled->SetFillAmount(0.5f);
  engine::ui::Text* text = scene.CreateRoot("Text")->AddComponent<engine::ui::Text>();

  const struct {
    std::string what;
    PlacedGraphic placed;
    bool covers;
  } cases[] = {
      {"the frame exactly", {plain, {0, 0}, {1080, 1920}, kOpaque}, true},
      {"beyond the frame", {plain, {-20, -20}, {1100, 1950}, kOpaque}, true},
      {"a little see-through", {plain, {0, 0}, {1080, 1920}, IM_COL32(30, 40, 60, 254)}, false},
      {"short on the left", {plain, {1, 0}, {1080, 1920}, kOpaque}, false},
      {"short at the top", {plain, {0, 1}, {1080, 1920}, kOpaque}, false},
      {"short on the right", {plain, {0, 0}, {1079, 1920}, kOpaque}, false},
      {"short at the bottom", {plain, {0, 0}, {1080, 1919}, kOpaque}, false},
      {"a sprite", {sprite, {0, 0}, {1080, 1920}, kOpaque}, false},
      {"half filled", {halfFilled, {0, 0}, {1080, 1920}, kOpaque}, false},
      {"a text", {text, {0, 0}, {1080, 1920}, kOpaque}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(UiCover::Covers(c.placed, kFrame), c.covers) << c.what;
}

TEST_F(UiCoverTest, TheTopmostCoverIsTheFirstThingThatCanBeSeen) {
  engine::ui::Image* image = NewImage();
  const PlacedGraphic cover{image, {0, 0}, {1080, 1920}, kOpaque};
  const PlacedGraphic small{image, {100, 100}, {200, 200}, kOpaque};
  const PlacedGraphic veil{image, {0, 0}, {1080, 1920}, IM_COL32(0, 0, 0, 128)};
  // The list is in drawing order, so the last entry is on top. From the end: the veil at 4 has
  // alpha 128, the small one at 3 leaves the frame open, and the cover at 2 hides entries 0 and 1.
  EXPECT_EQ(UiCover::Topmost({cover, small, cover, small, veil}, kFrame), 2u);
  // No cover gives nullopt and not 0, since 0 is a real answer: the very first graphic covers the
  // frame.
  EXPECT_EQ(UiCover::Topmost({small, veil}, kFrame), std::nullopt);
  EXPECT_EQ(UiCover::Topmost({}, kFrame), std::nullopt);
}

}  // namespace
}  // namespace render

#endif
