#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/LabelLayout.h"

namespace engine::ui {
void PrintTo(const Rect& r, std::ostream* out) {
  *out << "(" << r.min.x << ", " << r.min.y << ")-(" << r.max.x << ", " << r.max.y << ")";
}
}  // namespace engine::ui

namespace {

using engine::ui::LabelLayout;
using engine::ui::Rect;

Rect R(float x0, float y0, float x1, float y1) {
  return {{x0, y0}, {x1, y1}};
}

// A crowded view: labels (where they would stand, how far away), obstacles, and where each one ends up.
struct CrowdedView {
  std::string name;
  std::vector<LabelLayout::Label> labels;
  std::vector<Rect> obstacles;
  std::vector<std::optional<Rect>> placed;
  Rect screen = R(0, 0, 1000, 1000);
};

void PrintTo(const CrowdedView& view, std::ostream* out) {
  *out << view.name;
}

class LabelLayoutView : public testing::TestWithParam<CrowdedView> {};

TEST_P(LabelLayoutView, EachLabelReadsOrIsLeftOut) {
  const CrowdedView& view = GetParam();
  const std::vector<std::optional<Rect>> placed =
      LabelLayout::Place(view.labels, view.obstacles, view.screen, 10);
  ASSERT_EQ(placed.size(), view.placed.size());
  for (size_t i = 0; i < placed.size(); ++i) {
    ASSERT_EQ(placed[i].has_value(), view.placed[i].has_value()) << "label " << i;
    if (!placed[i]) continue;
    EXPECT_NEAR(placed[i]->min.x, view.placed[i]->min.x, 1e-3f) << "label " << i;
    EXPECT_NEAR(placed[i]->min.y, view.placed[i]->min.y, 1e-3f) << "label " << i;
    EXPECT_EQ(placed[i]->size(), view.labels[i].rect.size()) << "label " << i << " keeps its size";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Views, LabelLayoutView,
    testing::Values(
        CrowdedView{"ApartLabelsStayWhereTheirPlacesAre",
                    {{R(100, 100, 300, 180), 5}, {R(500, 500, 700, 580), 6}},
                    {},
                    {R(100, 100, 300, 180), R(500, 500, 700, 580)}},
        // Listed first but farther: it moves, up by 40, the shortest way clear of the nearer one.
        CrowdedView{"TheFartherOfTwoOverlappingLabelsGivesWay",
                    {{R(420, 450, 620, 530), 8}, {R(400, 400, 600, 480), 5}},
                    {},
                    {R(420, 490, 620, 570), R(400, 400, 600, 480)}},
        CrowdedView{"ALabelOverThePlayerMovesOffIt",
                    {{R(450, 420, 650, 500), 5}},
                    {R(480, 300, 540, 460)},
                    {R(450, 470, 650, 550)}},
        // Obstacles win even over the nearest label: the HUD's bar is never covered.
        CrowdedView{"ALabelPastTheEdgeIsPulledInsideAndUnderTheBar",
                    {{R(900, 950, 1100, 1030), 5}},
                    {R(0, 940, 1000, 1000)},
                    {R(800, 850, 1000, 930)}},
        CrowdedView{"ALabelWhollyOffTheScreenIsLeftOut", {{R(1200, 100, 1400, 180), 5}}, {}, {std::nullopt}},
        // Two labels on one spot of a screen too small for both: the farther one is not shown.
        CrowdedView{"WithoutRoomTheFartherIsHidden",
                    {{R(50, 50, 250, 130), 9}, {R(50, 50, 250, 130), 4}},
                    {},
                    {std::nullopt, R(50, 50, 250, 130)},
                    R(0, 0, 300, 200)},
        // Hemmed in above, below and aside within its reach: only a corner move clears all three.
        CrowdedView{"AHemmedInLabelTakesTheCornerWayOut",
                    {{R(400, 400, 600, 480), 5}},
                    {R(350, 390, 650, 520), R(400, 525, 600, 700), R(300, 200, 500, 385)},
                    {R(510, 300, 710, 380)}},
        // Seen from afar the gym's places crowd together: every label still reads, none over another.
        CrowdedView{"ZoomedOutAFarRowFansOut",
                    {{R(400, 500, 600, 580), 30}, {R(430, 510, 630, 590), 31}, {R(460, 520, 660, 600), 32}},
                    {},
                    {R(400, 500, 600, 580), R(430, 590, 630, 670), R(460, 410, 660, 490)}}),
    [](const testing::TestParamInfo<CrowdedView>& view) { return view.param.name; });

}  // namespace
