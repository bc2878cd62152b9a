#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Application.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

// A loaded scene with the screen set to 1000x500; the screen size is restored afterwards.
class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override { Application::SetScreenSize(1000, 500); }
  void TearDown() override { Application::SetScreenSize(_width, _height); }

  Camera* MakeCamera(const char* name, float fieldOfView = 90.0f) {
    Node* node = scene.CreateRoot(name);
    auto* camera = node->AddComponent<Camera>();
    camera->fieldOfView = fieldOfView;
    return camera;
  }

  testing_support::TestWorld world;
  Scene& scene = world.LoadEmpty();

 private:
  int _width = Application::ScreenWidth();
  int _height = Application::ScreenHeight();
};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
  EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
  EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

TEST_F(CameraTest, WorldToScreenPointMapsTheFrustumOntoPixelsFromTheBottomLeft) {
  // At the origin looking along +Z; 90 degrees vertically on a 2:1 screen: at depth 10 the view spans
  // y -10..10 and x -20..20.
  const Camera* camera = MakeCamera("Camera");
  struct Case {
    glm::vec3 world;
    glm::vec3 screen;
  };
  const Case cases[] = {
      {{0, 0, 10}, {500, 250, 10}},    // centre
      {{0, 10, 10}, {500, 500, 10}},   // top edge
      {{20, 0, 10}, {1000, 250, 10}},  // right edge
      {{-20, -10, 10}, {0, 0, 10}},    // bottom left corner
      {{5, -5, 20}, {562.5f, 187.5f, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "world " << c.world.x << "," << c.world.y << "," << c.world.z);
    ExpectNear(camera->WorldToScreenPoint(c.world), c.screen);
  }
}

TEST_F(CameraTest, WorldToScreenPointFollowsTheCameraNodeAndTheScreenSize) {
  Camera* camera = MakeCamera("Camera", 60.0f);
  camera->node().SetPosition({3, 10, -10});
  camera->node().LookAt({3, 0, 0});
  const float distance = std::sqrt(200.0f);

  ExpectNear(camera->WorldToScreenPoint({3, 0, 0}), {500, 250, distance});
  // The camera's own right and up are the screen's right and up.
  const glm::vec3 right = camera->WorldToScreenPoint(glm::vec3(3, 0, 0) + camera->node().right());
  const glm::vec3 up = camera->WorldToScreenPoint(glm::vec3(3, 0, 0) + camera->node().up());
  EXPECT_GT(right.x, 500.0f);
  EXPECT_NEAR(right.y, 250.0f, 1e-3f);
  EXPECT_GT(up.y, 250.0f);
  EXPECT_NEAR(up.x, 500.0f, 1e-3f);
  // Behind the camera the depth is negative.
  EXPECT_LT(camera->WorldToScreenPoint({3, 20, -20}).z, 0.0f);

  // A portrait screen keeps the vertical field of view: the centre moves, the top edge stays the top.
  Application::SetScreenSize(1080, 1920);
  ExpectNear(camera->WorldToScreenPoint({3, 0, 0}), {540, 960, distance});
  const float halfHeight = distance * std::tan(glm::radians(30.0f));
  const glm::vec3 top = camera->WorldToScreenPoint(glm::vec3(3, 0, 0) + camera->node().up() * halfHeight);
  EXPECT_NEAR(top.y, 1920.0f, 0.05f);
}

TEST_F(CameraTest, ScreenPointToRayAndScreenToWorldPointInvertTheProjection) {
  Camera* camera = MakeCamera("Camera", 50.0f);
  camera->node().SetPosition({-4, 7, -12});
  camera->node().LookAt({1, 0, 2});
  const glm::vec2 points[] = {{500, 250}, {0, 0}, {1000, 500}, {123, 456}};
  for (const glm::vec2& p : points) {
    SCOPED_TRACE(testing::Message() << "screen " << p.x << "," << p.y);
    const Ray ray = camera->ScreenPointToRay(p);
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
    // The ray starts on the near plane and every point on it lands on the same pixel.
    ExpectNear(camera->WorldToScreenPoint(ray.origin), {p.x, p.y, camera->nearClip}, 2e-2f);
    const glm::vec3 far = camera->WorldToScreenPoint(ray.GetPoint(40.0f));
    EXPECT_NEAR(far.x, p.x, 2e-2f);
    EXPECT_NEAR(far.y, p.y, 2e-2f);
    ExpectNear(camera->WorldToScreenPoint(camera->ScreenToWorldPoint({p.x, p.y, 15.0f})), {p.x, p.y, 15.0f},
               2e-2f);
  }
}

TEST_F(CameraTest, MainPrefersTheMarkedCameraAmongEnabledOnes) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* first = MakeCamera("First");
  Camera* marked = MakeCamera("Marked");
  EXPECT_EQ(Camera::main(), first) << "without a marked camera the first enabled one";
  marked->isMainCamera = true;
  EXPECT_EQ(Camera::main(), marked);

  marked->SetEnabled(false);
  EXPECT_EQ(Camera::main(), first);
  marked->SetEnabled(true);
  marked->node().SetActive(false);
  EXPECT_EQ(Camera::main(), first);

  world.engine.Destroy(&first->node());
  world.engine.Frame(1.0f / 60.0f);
  EXPECT_EQ(Camera::main(), nullptr) << "the marked camera's node is inactive and the other is gone";
  marked->node().SetActive(true);
  EXPECT_EQ(Camera::main(), marked);
}

}  // namespace
}  // namespace engine
