// Giving each band of a banded frame only the meshes that reach into it; only builds that have the window
// backend compile it.
#ifdef GYMKEEPER_HAS_WINDOW

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "render/BandSplit.h"

namespace render {
namespace {

// The split only tells meshes apart, it never touches them: stand-ins do.
const GpuMesh* const kBox = reinterpret_cast<const GpuMesh*>(0x1000);
const GpuMesh* const kSphere = reinterpret_cast<const GpuMesh*>(0x2000);

TEST(BandSplitTest, RowsOfABoxAreWhereItsCornersProjectWithARowToSpare) {
  // Identity: the unit box spans the middle half of normalised y, rows 25..75 of a 100-row frame.
  const BandSplit::Rows middle = BandSplit::RowsOf(glm::vec3(-0.5f), glm::vec3(0.5f), glm::mat4(1.0f), 100);
  EXPECT_FLOAT_EQ(middle.bottom, 24.0f);
  EXPECT_FLOAT_EQ(middle.top, 76.0f);

  // Moved up by a quarter of the frame and seen in perspective from 10 units away.
  const glm::mat4 viewProjection = glm::perspectiveLH_NO(glm::radians(60.0f), 1.0f, 0.3f, 100.0f);
  const glm::mat4 model = glm::translate(glm::mat4(1.0f), {0, 2, 10});
  const BandSplit::Rows up =
      BandSplit::RowsOf(glm::vec3(-0.5f), glm::vec3(0.5f), viewProjection * model, 100);
  EXPECT_GT(up.bottom, 50.0f);
  EXPECT_LT(up.top, 100.0f);

  // A box around the eye folds over the projection: it may cover any row.
  const glm::mat4 around = glm::translate(glm::mat4(1.0f), {0, 0, 0.2f});
  const BandSplit::Rows all =
      BandSplit::RowsOf(glm::vec3(-0.5f), glm::vec3(0.5f), viewProjection * around, 100);
  EXPECT_FLOAT_EQ(all.bottom, 0.0f);
  EXPECT_FLOAT_EQ(all.top, 100.0f);
}

// A frame of two bands of 50 rows; each instance carries its tag in its colour and its rows in `rows`.
class BandSplitSplitTest : public ::testing::Test {
 protected:
  void SetUp() override { list.Clear({0, 0, -10}, {0, 0, 1}); }

  void Add(const GpuMesh* mesh, int tag, float bottom, float top, bool transparent = false) {
    MeshInstance instance;
    // Further tags stand further away, so the see-through ones sort far to near by tag, high first.
    instance.model = glm::translate(glm::mat4(1.0f), {0, 0, static_cast<float>(tag)});
    instance.normalMatrix = glm::mat3(1.0f);
    instance.color = glm::vec4(static_cast<float>(tag), 0, 0, transparent ? 0.5f : 1.0f);
    list.Add(mesh, instance, transparent);
    spans.push_back({tag, {bottom, top}});
  }

  // The rows of each of the built list's instances, found by its tag.
  std::vector<BandSplit::Rows> Rows() const {
    std::vector<BandSplit::Rows> rows;
    for (const MeshInstance& instance : list.instances())
      for (const auto& [tag, span] : spans)
        if (tag == static_cast<int>(instance.color.r)) rows.push_back(span);
    return rows;
  }

  std::vector<std::string> Describe(const std::vector<DrawList::Batch>& batches) const {
    std::vector<std::string> out;
    for (const DrawList::Batch& batch : batches) {
      std::string text = std::string(batch.mesh == kBox ? "box" : "sphere") + ":";
      for (size_t i = 0; i < batch.count; ++i)
        text += (i ? "," : "") + std::to_string(static_cast<int>(split.instances()[batch.first + i].color.r));
      out.push_back(text);
    }
    return out;
  }

  DrawList list;
  BandSplit split;
  std::vector<std::pair<int, BandSplit::Rows>> spans;
};

TEST_F(BandSplitSplitTest, EachBandKeepsWhatReachesIntoItInTheListsOrder) {
  Add(kBox, 1, 0, 100);  // the floor, under everything: in both bands, first in each
  Add(kSphere, 2, 10, 20);
  Add(kBox, 3, 60, 70);
  Add(kBox, 4, 45, 55);  // across the seam
  Add(kSphere, 5, 80, 90);
  Add(kBox, 8, 30, 40, true);
  Add(kSphere, 7, 40, 60, true);
  Add(kBox, 6, 55, 65, true);
  list.Build();
  split.Split(list, Rows(), 2, 50);

  ASSERT_EQ(split.bands().size(), 2u);
  const BandSplit::Band& low = split.bands()[0];
  const BandSplit::Band& high = split.bands()[1];
  EXPECT_EQ(Describe(low.opaque), (std::vector<std::string>{"box:1,4", "sphere:2"}));
  EXPECT_EQ(Describe(low.transparent), (std::vector<std::string>{"box:8", "sphere:7"}));
  EXPECT_EQ(Describe(high.opaque), (std::vector<std::string>{"box:1,3,4", "sphere:5"}));
  EXPECT_EQ(Describe(high.transparent), (std::vector<std::string>{"sphere:7", "box:6"}));
  EXPECT_EQ(split.instances().size(), 11u) << "the floor, the seam's box and sphere 7 twice";

  // The next frame starts afresh.
  list.Clear({0, 0, -10}, {0, 0, 1});
  spans.clear();
  Add(kBox, 3, 60, 70);
  list.Build();
  split.Split(list, Rows(), 2, 50);
  EXPECT_TRUE(split.bands()[0].opaque.empty());
  EXPECT_EQ(Describe(split.bands()[1].opaque), (std::vector<std::string>{"box:3"}));
}

}  // namespace
}  // namespace render

#endif
