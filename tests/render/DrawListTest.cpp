// Sorting a frame's meshes into instanced draws; only builds that have the window backend compile it.
#ifdef GYMKEEPER_HAS_WINDOW

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "render/DrawList.h"

namespace render {
namespace {

// The list only tells meshes apart, it never touches them: stand-ins do.
const GpuMesh* const kBox = reinterpret_cast<const GpuMesh*>(0x1000);
const GpuMesh* const kSphere = reinterpret_cast<const GpuMesh*>(0x2000);

// Seen from z = -10 looking along +z; each instance carries its name's number in its colour.
class DrawListTest : public ::testing::Test {
 protected:
  void SetUp() override { list.Clear({0, 0, -10}, {0, 0, 1}); }

  void Add(const GpuMesh* mesh, int tag, glm::vec3 at, glm::vec3 size = glm::vec3(1.0f),
           bool transparent = false) {
    MeshInstance instance;
    instance.model = glm::scale(glm::translate(glm::mat4(1.0f), at), size);
    instance.normalMatrix = glm::mat3(1.0f);
    instance.color = glm::vec4(static_cast<float>(tag), 0, 0, transparent ? 0.5f : 1.0f);
    list.Add(mesh, instance, transparent);
  }

  // Each batch as "mesh:tag,tag" (m marks a mirrored one), in drawing order.
  std::vector<std::string> Describe(const std::vector<DrawList::Batch>& batches) const {
    std::vector<std::string> out;
    for (const DrawList::Batch& batch : batches) {
      std::string text =
          std::string(batch.mesh == kBox ? "box" : "sphere") + (batch.mirrored ? "m" : "") + ":";
      for (size_t i = 0; i < batch.count; ++i)
        text += (i ? "," : "") + std::to_string(static_cast<int>(list.instances()[batch.first + i].color.r));
      out.push_back(text);
    }
    return out;
  }

  DrawList list;
};

TEST_F(DrawListTest, OpaqueMeshesGoOneDrawPerMeshEachInTheContentsOrder) {
  Add(kBox, 1, {0, -1, 2}, {40, 0.1f, 40});  // a floor, and what stands on it after it
  Add(kSphere, 2, {1, 0, 1});
  Add(kBox, 3, {0, 0, 5});
  Add(kBox, 4, {2, 0, 3}, {-1, 1, 1});  // mirrored: its triangles wind the other way
  Add(kBox, 5, {0, 0, 0});
  Add(kSphere, 6, {1, 0, 8});
  list.Build();
  EXPECT_EQ(Describe(list.opaqueBatches()), (std::vector<std::string>{"box:1,3,5", "sphere:2,6", "boxm:4"}));
  EXPECT_TRUE(list.transparentBatches().empty());
  EXPECT_EQ(list.meshCount(), 6u);

  list.Clear({0, 0, -10}, {0, 0, 1});
  list.Build();
  EXPECT_TRUE(list.opaqueBatches().empty());
  EXPECT_TRUE(list.instances().empty());
}

TEST_F(DrawListTest, SeeThroughMeshesGoFarToNearAfterTheOpaqueOnesMergingOnlyNeighbours) {
  Add(kBox, 10, {0, 0, 0});
  Add(kBox, 2, {0, 0, 2}, glm::vec3(1.0f), true);
  Add(kSphere, 4, {0, 0, 4}, glm::vec3(1.0f), true);
  Add(kBox, 8, {0, 0, 8}, glm::vec3(1.0f), true);
  Add(kBox, 6, {0, 0, 6}, glm::vec3(1.0f), true);
  list.Build();
  EXPECT_EQ(Describe(list.opaqueBatches()), (std::vector<std::string>{"box:10"}));
  EXPECT_EQ(Describe(list.transparentBatches()), (std::vector<std::string>{"box:8,6", "sphere:4", "box:2"}));
  EXPECT_EQ(list.instances().size(), 5u);
}

}  // namespace
}  // namespace render

#endif
