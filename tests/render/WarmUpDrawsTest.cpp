// The stand-in for the scene drawn behind the loader; only builds that have the window backend compile it.
#ifdef GYMKEEPER_HAS_WINDOW

#include <gtest/gtest.h>

#include <cmath>

#include <glm/glm.hpp>

#include "render/DrawList.h"
#include "render/WarmUpDraws.h"

namespace render {
namespace {

// The list only tells meshes apart, it never touches them: stand-ins do.
const GpuMesh* const kClosed = reinterpret_cast<const GpuMesh*>(0x1000);
const GpuMesh* const kOpen = reinterpret_cast<const GpuMesh*>(0x2000);

bool OnScreen(const glm::vec4& clip) {
  const glm::vec3 ndc = glm::vec3(clip) / clip.w;
  return clip.w > 0.0f && glm::all(glm::lessThan(glm::abs(ndc), glm::vec3(1.0f)));
}

// Each kind of draw the scene renderer sets its own states for must come up behind the loader, or the
// first frame of the gym pays for its shader variant: closed meshes culled in each winding, open ones
// drawn from both sides, see-through ones blended. And each must reach pixels of the frame.
TEST(WarmUpDrawsTest, DrawsEveryKindOfSceneDrawOnScreen) {
  DrawList list;
  list.Clear({0, 0, -1}, {0, 0, 1});
  WarmUpDraws::Fill(list, kClosed, kOpen);
  list.Build();

  bool closed = false, closedMirrored = false, open = false;
  for (const DrawList::Batch& batch : list.opaqueBatches()) {
    closed |= batch.mesh == kClosed && !batch.mirrored;
    closedMirrored |= batch.mesh == kClosed && batch.mirrored;
    open |= batch.mesh == kOpen;
  }
  EXPECT_TRUE(closed);
  EXPECT_TRUE(closedMirrored);
  EXPECT_TRUE(open);
  EXPECT_FALSE(list.transparentBatches().empty());

  const glm::mat4 viewProjection = WarmUpDraws::ViewProjection();
  for (const MeshInstance& instance : list.instances())
    EXPECT_TRUE(OnScreen(viewProjection * instance.model * glm::vec4(0, 0, 0, 1)));
  EXPECT_TRUE(OnScreen(viewProjection * glm::vec4(WarmUpDraws::kShadowCentre, 1.0f)));
  // The shadow lies flat on the floor: tilted, its disc still spans rows of the frame.
  const glm::vec4 nearEdge =
      viewProjection * glm::vec4(WarmUpDraws::kShadowCentre - glm::vec3(0, 0, 0.05f), 1);
  const glm::vec4 farEdge =
      viewProjection * glm::vec4(WarmUpDraws::kShadowCentre + glm::vec3(0, 0, 0.05f), 1);
  EXPECT_GT(std::abs(farEdge.y / farEdge.w - nearEdge.y / nearEdge.w), 0.01f);
}

}  // namespace
}  // namespace render

#endif
