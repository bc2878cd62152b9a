#include <gtest/gtest.h>

#include "engine/graphics/MaterialTheme.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

MeshRenderer* Painted(Node& parent, const std::string& name, const std::string& material) {
  auto* renderer = parent.CreateChild(name)->AddComponent<MeshRenderer>();
  renderer->color = glm::vec4(0.5f);
  renderer->material = material;
  return renderer;
}

// A theme recolours what wears one of its paints when it wakes, hidden parts too (a floor of a later
// level), and leaves every other renderer as it was.
TEST(MaterialTheme, RepaintsWhatWearsItsPaintsAndNothingElse) {
  testing_support::TestWorld world;
  Node* gym = world.LoadEmpty().CreateRoot("Gym");
  Node* later = gym->CreateChild("Later");
  MeshRenderer* wall = Painted(*gym, "Wall", "WallLvl1");
  MeshRenderer* hidden = Painted(*later, "Floor", "FloorLvl2");
  MeshRenderer* plain = Painted(*gym, "Bench", "");
  MeshRenderer* other = Painted(*gym, "Frame", "RoomFrameLvl1");
  later->SetActive(false);

  const glm::vec4 sea{0.2f, 0.5f, 0.8f, 1.0f};
  const glm::vec4 sand{0.9f, 0.85f, 0.6f, 1.0f};
  auto* theme = gym->AddComponent<MaterialTheme>();  // wakes here, with nothing to paint yet
  theme->paints = {{"WallLvl1", sea}, {"FloorLvl2", sand}};
  EXPECT_EQ(theme->Apply(*gym), 2);
  EXPECT_EQ(wall->color, sea);
  EXPECT_EQ(hidden->color, sand);
  EXPECT_EQ(plain->color, glm::vec4(0.5f));
  EXPECT_EQ(other->color, glm::vec4(0.5f)) << "a paint the theme does not name keeps its colour";
}

}  // namespace
}  // namespace engine
