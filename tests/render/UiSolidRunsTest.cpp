// Which of the UI's triangles are drawn without reading the font atlas; only builds that have the window
// backend compile it.
#ifdef GYMKEEPER_HAS_WINDOW

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/UiSolidRuns.h"

namespace render {
namespace {

const ImVec2 kWhite(0.5f / 512.0f, 0.5f / 64.0f);
const ImVec2 kGlyph(0.25f, 0.5f);

// Vertex 0 and 1 read the white texel, 2 and 3 a glyph's, 4 sits right beside the white texel.
const ImDrawVert kVertices[] = {
    {{0, 0}, kWhite, 0},
    {{10, 0}, kWhite, 0},
    {{0, 10}, kGlyph, 0},
    {{10, 10}, kGlyph, 0},
    {{5, 5}, {kWhite.x + 1.0f / 512.0f, kWhite.y}, 0},
};

TEST(UiSolidRunsTest, ATriangleIsSolidOnlyWhenAllThreeCornersReadTheWhiteTexel) {
  using Run = UiSolidRuns::Run;
  const struct {
    std::string what;
    std::vector<ImDrawIdx> indices;
    std::vector<Run> runs;
  } cases[] = {
      {"nothing", {}, {}},
      {"a shape", {0, 1, 0, 1, 0, 1}, {{0, 6, true}}},
      {"a glyph", {2, 3, 2}, {{0, 3, false}}},
      {"one corner off white", {0, 1, 2}, {{0, 3, false}}},
      {"a corner next to white", {0, 1, 4}, {{0, 3, false}}},
      {"a glyph between shapes",
       {0, 1, 0, 2, 3, 2, 3, 2, 3, 1, 0, 1},
       {{0, 3, true}, {3, 6, false}, {9, 3, true}}},
  };
  std::vector<Run> runs{{99, 99, true}};  // left from the command before
  for (const auto& c : cases) {
    UiSolidRuns::Split(kVertices, c.indices.data(), static_cast<unsigned int>(c.indices.size()), kWhite,
                       runs);
    EXPECT_EQ(runs, c.runs) << c.what;
  }
}

}  // namespace
}  // namespace render

#endif
