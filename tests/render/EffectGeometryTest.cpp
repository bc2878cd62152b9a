// Particles and trails as quads of the draw list; only builds that have the window backend compile it.
#ifdef GYMKEEPER_HAS_WINDOW

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/graphics/ParticleEffect.h"
#include "engine/graphics/TrailRenderer.h"
#include "engine/scene/Node.h"
#include "render/DrawList.h"
#include "render/EffectGeometry.h"

namespace render {
namespace {

// The geometry only hands the quad on, it never touches it: a stand-in does.
const GpuMesh* const kQuad = reinterpret_cast<const GpuMesh*>(0x1000);

// Seen from above and behind, looking down at 45 degrees.
const glm::vec3 kEye(0, 10, -10);
const glm::vec3 kForward = glm::normalize(glm::vec3(0, -1, 1));
const glm::vec3 kRight(1, 0, 0);
const glm::vec3 kUp = glm::cross(kForward, kRight);

glm::vec3 Corner(const MeshInstance& quad, float x, float y) {
  return glm::vec3(quad.model * glm::vec4(x, y, 0, 1));
}
glm::vec3 Normal(const MeshInstance& quad) {
  return glm::normalize(quad.normalMatrix * glm::vec3(0, 0, -1));  // the quad's own normal
}

class EffectGeometryTest : public testing::Test {
 protected:
  void SetUp() override {
    _list.Clear(kEye, kForward);
    _geometry.SetView(kEye, kRight, kUp, kForward);
  }
  const std::vector<MeshInstance>& Build() {
    _list.Build();
    return _list.instances();
  }
  DrawList _list;
  EffectGeometry _geometry;
};

TEST_F(EffectGeometryTest, EachLiveParticleIsASquareFacingTheCameraSizedAndTintedByItsAge) {
  engine::Node node("Sparkles");
  auto* effect = node.AddComponent<engine::ParticleEffect>();
  effect->maxParticles = 4;
  effect->burstCount = 3;
  effect->lifetime = 1.0f;
  effect->gravity = 0.0f;
  effect->size = 0.4f;
  effect->endSize = 0.0f;
  effect->color = {1, 0, 0, 1};
  effect->endColor = {0, 0, 1, 0};
  effect->Awake();
  effect->Play();
  effect->Simulate(0.5f);
  _geometry.AddParticles(*effect, *kQuad, _list);
  const std::vector<MeshInstance>& quads = Build();
  ASSERT_EQ(quads.size(), 3u);
  EXPECT_EQ(_list.transparentBatches().size(), 1u) << "particles fade, so they are drawn see-through";
  size_t i = 0;
  for (const auto& particle : effect->particles()) {
    if (!particle.alive) continue;
    // Sorted far to near, so find this particle's quad by its centre.
    const MeshInstance* quad = nullptr;
    for (const MeshInstance& candidate : quads)
      if (glm::length(Corner(candidate, 0, 0) - particle.position) < 1e-5f) quad = &candidate;
    ASSERT_NE(quad, nullptr) << "particle " << i++;
    const glm::vec3 a = Corner(*quad, -0.5f, -0.5f), b = Corner(*quad, 0.5f, -0.5f),
                    c = Corner(*quad, 0.5f, 0.5f);
    EXPECT_NEAR(glm::dot(b - a, kForward), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::dot(c - b, kForward), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(b - a), 0.2f, 1e-5f) << "half-way from 0.4 to 0";
    EXPECT_NEAR(glm::dot(b - a, c - b), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::dot(Normal(*quad), -kForward), 1.0f, 1e-5f);
    EXPECT_NEAR(quad->color.r, 0.5f, 1e-5f);
    EXPECT_NEAR(quad->color.a, 0.5f, 1e-5f);
  }
}

TEST_F(EffectGeometryTest, ATrailIsARibbonFromItsOldestPointToTheNodeNarrowingWithAge) {
  engine::Node node("Note");
  auto* trail = node.AddComponent<engine::TrailRenderer>();
  trail->time = 1.0f;
  trail->width = 0.3f;
  trail->endWidth = 0.1f;
  trail->minVertexDistance = 0.0f;
  for (float x : {0.0f, 1.0f}) {
    node.SetPosition({x, 0, 0});
    trail->Record(0.5f);
  }
  node.SetPosition({1, 0, 2});  // moved since the last point: the ribbon reaches the node
  _geometry.AddTrail(*trail, *kQuad, _list);
  const std::vector<MeshInstance>& quads = Build();
  ASSERT_EQ(quads.size(), 2u);
  // Far to near: the stretch towards the node (z up to 2) is the far one.
  const MeshInstance& newest = quads[0];
  const MeshInstance& oldest = quads[1];
  EXPECT_NEAR(glm::length(Corner(oldest, 0, -0.5f) - glm::vec3(0, 0, 0)), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::length(Corner(oldest, 0, 0.5f) - glm::vec3(1, 0, 0)), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::length(Corner(newest, 0, 0.5f) - glm::vec3(1, 0, 2)), 0.0f, 1e-5f);
  for (const MeshInstance& quad : quads) {
    const glm::vec3 across = Corner(quad, 0.5f, 0) - Corner(quad, -0.5f, 0);
    const glm::vec3 along = Corner(quad, 0, 0.5f) - Corner(quad, 0, -0.5f);
    EXPECT_NEAR(glm::dot(across, along), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::dot(across, Corner(quad, 0, 0) - kEye), 0.0f, 1e-4f) << "the strip is turned to the eye";
  }
  const float oldWidth = glm::length(Corner(oldest, 0.5f, 0) - Corner(oldest, -0.5f, 0));
  const float newWidth = glm::length(Corner(newest, 0.5f, 0) - Corner(newest, -0.5f, 0));
  EXPECT_NEAR(oldWidth, 0.3f - 0.2f * 0.25f, 1e-5f);  // its points are 0.5 and 0 s old
  EXPECT_NEAR(newWidth, 0.3f, 1e-5f);                 // from a new point to the node
}

}  // namespace
}  // namespace render

#endif
