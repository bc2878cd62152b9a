// How finely round shapes are cut for their size on screen; only builds that have the window backend
// compile it.
#ifdef GYMKEEPER_HAS_WINDOW

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "render/PrimitiveMesh.h"
#include "render/RoundDetail.h"

namespace render {
namespace {

// How far, in pixels, the outline of a sphere cut at `level` and drawn `radiusPixels` wide falls inside
// the true sphere: the deepest mid-point of an edge that runs along a ring or along a meridian, the edges
// that make up the outline from any side.
float OutlineGapPixels(int level, float radiusPixels) {
  const RoundDetail::Level cut = RoundDetail::kLevels[level];
  const PrimitiveMesh mesh = PrimitiveMesh::Sphere(cut.rings, cut.segments);
  float deepest = 0.0f;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    for (size_t corner = 0; corner < 3; ++corner) {
      const glm::vec3& a = mesh.vertices[mesh.indices[i + corner]].position;
      const glm::vec3& b = mesh.vertices[mesh.indices[i + (corner + 1) % 3]].position;
      const bool alongRing = std::abs(a.y - b.y) < 1e-5f;
      const bool alongMeridian = std::abs(a.x * b.z - a.z * b.x) < 1e-5f && glm::dot(a, b) > 0.0f;
      if (!alongRing && !alongMeridian) continue;
      // The unit sphere's radius is 0.5.
      deepest = std::max(deepest, (0.5f - glm::length((a + b) * 0.5f)) / 0.5f * radiusPixels);
    }
  }
  return deepest;
}

TEST(RoundDetailTest, TheCoarsestCutWhoseOutlineKeepsWithinHalfAPixel) {
  const struct {
    float radiusPixels;
    int level;
  } cases[] = {
      {0.0f, 0}, {2.0f, 0}, {6.0f, 0}, {7.0f, 1}, {14.0f, 1}, {15.0f, 2}, {60.0f, 2}, {2000.0f, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("radius " + std::to_string(c.radiusPixels) + " px");
    const int level = RoundDetail::For(c.radiusPixels);
    EXPECT_EQ(level, c.level);
    // Within half a pixel where a cut that fine exists, and the next coarser cut would not be.
    if (c.radiusPixels <= 50.0f) {
      EXPECT_LE(OutlineGapPixels(level, c.radiusPixels), 0.5f);
    }
    if (level > 0) {
      EXPECT_GT(OutlineGapPixels(level - 1, c.radiusPixels), 0.5f);
    }
  }
}

}  // namespace
}  // namespace render

#endif
