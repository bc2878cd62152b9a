#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/graphics/MaterialTheme.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneLoader.h"
#include "game/GameComponents.h"
#include "support/ScopedContentRoot.h"

namespace {

struct GymLooks {
  std::map<std::string, glm::vec4> paints;  // the colour each material is drawn in
  glm::vec4 ground{0.0f};
  std::set<std::string> props;  // the prop templates it places
  int unworn = 0;               // paints of its theme that nothing wears
};

void CollectProps(const nlohmann::json& node, std::set<std::string>& props) {
  if (node.contains("template") && node["template"].get<std::string>().starts_with("templates/props/"))
    props.insert(node["template"].get<std::string>());
  for (const auto& child : node.value("children", nlohmann::json::array())) CollectProps(child, props);
}

GymLooks LooksOf(const std::string& scene) {
  GymLooks looks;
  std::vector<std::unique_ptr<engine::Node>> roots = engine::SceneLoader::LoadSceneFile(scene);
  for (const auto& root : roots) {
    if (const auto* theme = root->GetComponent<engine::MaterialTheme>()) {
      theme->Apply(*root);
      for (const auto& paint : theme->paints) {
        bool worn = false;
        for (const auto* renderer : root->GetComponentsInChildren<engine::MeshRenderer>(true))
          worn = worn || renderer->material == paint.material;
        looks.unworn += worn ? 0 : 1;
      }
    }
    for (const auto* renderer : root->GetComponentsInChildren<engine::MeshRenderer>(true)) {
      if (!renderer->material.empty()) looks.paints.emplace(renderer->material, renderer->color);
      if (renderer->node().name() == "Ground") looks.ground = renderer->color;
    }
  }
  std::ifstream file(std::string(GYMKEEPER_SOURCE_CONTENT_DIR) + "/" + scene);
  const nlohmann::json document = nlohmann::json::parse(file);
  for (const auto& node : document["nodes"]) CollectProps(node, looks.props);
  return looks;
}

// Gym 3 is a seaside gym of its own, not gym 2 again: its floors, walls and room frames at every level,
// its ground and some of its props differ from gym 2's, and every paint of its theme is worn by something.
TEST(ShippedGymThemes, Gym3LooksUnlikeGym2) {
  engine::Engine engine;  // clip fields look their clips up in the running engine
  const testing_support::ScopedContentRoot contentRoot(GYMKEEPER_SOURCE_CONTENT_DIR);
  engine::RegisterEngineComponents();
  Game::RegisterGameComponents();
  const GymLooks gym2 = LooksOf("scenes/gym2.json");
  const GymLooks gym3 = LooksOf("scenes/gym3.json");

  for (const char* surface : {"Floor", "Wall", "RoomFrame"})
    for (int lvl = 1; lvl <= 3; ++lvl) {
      const std::string material = std::string(surface) + "Lvl" + std::to_string(lvl);
      ASSERT_TRUE(gym2.paints.contains(material) && gym3.paints.contains(material)) << material;
      EXPECT_GT(glm::distance(glm::vec3(gym2.paints.at(material)), glm::vec3(gym3.paints.at(material))), 0.2f)
          << material << " looks the same in both gyms";
    }
  EXPECT_GT(glm::distance(gym2.ground, gym3.ground), 0.2f) << "the same ground";
  std::set<std::string> own;
  for (const std::string& prop : gym3.props)
    if (!gym2.props.contains(prop)) own.insert(prop);
  EXPECT_GE(own.size(), 3u) << "gym 3 has hardly any props of its own";
  EXPECT_EQ(gym3.unworn, 0) << "a paint of gym 3's theme names a material no renderer wears";
}

}  // namespace
