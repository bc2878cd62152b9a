/*
 * Checks what a node tree made from a template looks like and when its components wake. Each test
 * registers the loader test components, reads the customer template from the fixtures directory
 * and instantiates it in an empty scene, then reads the counters that the Desk component keeps of
 * its own wake-ups and starts.
 */
#include <gtest/gtest.h>

#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Rotation.h"
#include "engine/scene/Template.h"
#include "support/ScopedContentRoot.h"
#include "support/TestWorld.h"
#include "tests/engine/LoaderTestComponents.h"

namespace engine {
namespace {

using loader_test::Desk;

class TemplateTest : public testing::Test {
 protected:
  void SetUp() override { loader_test::RegisterLoaderTestComponents(); }

  testing_support::ScopedContentRoot _contentRoot{GYMKEEPER_TEST_FIXTURES_DIR};
};

TEST_F(TemplateTest, InstantiatePlacesInWorldSpaceAndWakesTheInstance) {
  testing_support::TestWorld world;
  Scene& scene = world.LoadEmpty();
  Node* gym = scene.CreateRoot("Gym");
  gym->SetLocalPosition({10, 0, 0});
  gym->SetLocalEulerAngles({0, 90, 0});
  const Template customer = Template::Load("templates/customer.json");

  // The pose is in world space although the parent is moved and turned: taken as local, the yaw
  // checked below would come out as 90 + 45 = 135.
  Node* first = Instantiate(customer, {1, 2, 3}, EulerToQuat({0, 45, 0}), gym);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->parent(), gym);
  EXPECT_EQ(first->name(), "Customer");
  const glm::vec3 position = first->position();
  EXPECT_NEAR(position.x, 1, 1e-4f);
  EXPECT_NEAR(position.y, 2, 1e-4f);
  EXPECT_NEAR(position.z, 3, 1e-4f);
  EXPECT_NEAR(first->eulerAngles().y, 45, 1e-3f);

  auto* desk = first->GetComponent<Desk>();
  EXPECT_EQ(desk->awakes, 1);
  EXPECT_EQ(desk->floorAtAwake, first->Find("Body")->GetComponent<MeshRenderer>())
      << "the instance's references are filled before it wakes";
  world.engine.Frame(0.02f);
  // The component woke inside Instantiate, but its start is only expected once a frame has run.
  EXPECT_EQ(desk->starts, 1);

  // Without a parent it becomes a root of the active scene; each instance is a new tree.
  Node* second = Instantiate(customer);
  EXPECT_EQ(second->parent(), nullptr);
  // The two roots are Gym and the second instance; the first hangs under Gym and is not counted.
  EXPECT_EQ(scene.rootCount(), 2u);
  EXPECT_NE(second->GetComponent<Desk>()->_floor, desk->_floor);
  EXPECT_EQ(second->GetComponent<Desk>()->awakes, 1);
}

TEST_F(TemplateTest, InstanceUnderAnInactiveParentWakesWhenItIsActivated) {
  testing_support::TestWorld world;
  Scene& scene = world.LoadEmpty();
  Node* hidden = scene.CreateRoot("Hidden");
  hidden->SetActive(false);
  Node* instance = Instantiate(TemplateRef("templates/customer.json"), hidden);
  auto* desk = instance->GetComponent<Desk>();
  EXPECT_EQ(desk->awakes, 0);
  hidden->SetActive(true);
  // Activating the parent wakes the instance at once, with no frame in between.
  EXPECT_EQ(desk->awakes, 1);
}

}  // namespace
}  // namespace engine
