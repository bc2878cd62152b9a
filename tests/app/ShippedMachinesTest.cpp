#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "game/GameComponents.h"
#include "game/places/items/ConstructionItemView.h"
#include "game/places/items/ItemReusableView.h"
#include "game/places/items/ItemUpgradeView.h"
#include "game/places/rooms/ConstructionInsideView.h"
#include "support/ScopedContentRoot.h"
#include "support/TestWorld.h"

namespace {

// How many parts of a shown machine look are drawn.
size_t DrawnParts(const engine::Node& look) {
  return look.GetComponentsInChildren<engine::MeshRenderer>().size();
}

// A room's first machine shows the room's level: its look gains parts at the second level and more at
// the third. Every look of every shipped machine, clean and used, carries them on its own node, where the
// room looks for them; a look without them would never show an upgrade.
TEST(ShippedMachines, EveryLookGainsPartsAtTheSecondAndAgainAtTheThirdLevel) {
  testing_support::TestWorld world;
  const testing_support::ScopedContentRoot contentRoot(GYMKEEPER_SOURCE_CONTENT_DIR);
  engine::RegisterEngineComponents();
  Game::RegisterGameComponents();
  world.LoadEmpty();

  std::set<Game::MachineType> types;
  for (const auto& file : std::filesystem::directory_iterator(
           std::filesystem::path(GYMKEEPER_SOURCE_CONTENT_DIR) / "templates/machines")) {
    if (file.path().extension() != ".json") continue;
    const std::string path = "templates/machines/" + file.path().filename().string();
    SCOPED_TRACE(path);
    engine::Node* machine = engine::Instantiate(engine::Template::Load(path));
    const auto* view = machine->GetComponent<Game::ItemReusableView>();
    ASSERT_NE(view, nullptr);
    types.insert(view->MachineType());
    for (const Game::ConstructionItemView* looks : {view->Available(), view->Used()})
      for (engine::Node* look : looks->Meshes()) {
        SCOPED_TRACE(look->Path());
        look->SetActive(true);
        auto* upgrade = look->GetComponent<Game::ItemUpgradeView>();
        ASSERT_NE(upgrade, nullptr);
        const size_t first = DrawnParts(*look);
        upgrade->Upgrade(1);
        const size_t second = DrawnParts(*look);
        upgrade->Upgrade(2);
        EXPECT_LT(first, second) << "the second level adds nothing";
        EXPECT_LT(second, DrawnParts(*look)) << "the third level adds nothing";
      }
  }
  EXPECT_EQ(types.size(), 6u) << "a template for each machine type";
}

// The colour of a shown look's biggest drawn part (by the volume of its box), which is what the eye takes
// it by. Parts of higher levels stay hidden.
glm::vec3 MainColour(engine::Node& look) {
  look.SetActive(true);
  float biggest = -1.0f;
  glm::vec3 colour(0.0f);
  for (const engine::MeshRenderer* part : look.GetComponentsInChildren<engine::MeshRenderer>()) {
    const glm::vec3 size = part->size * part->node().localScale();
    const float volume = std::max(size.x, 0.01f) * std::max(size.y, 0.01f) * std::max(size.z, 0.01f);
    if (volume > biggest) {
      biggest = volume;
      colour = glm::vec3(part->color);
    }
  }
  return colour;
}

// The room-upgrade screen offers a room's looks side by side: each look of the room's interior and of
// every machine is told apart from the others by its main colour at a glance.
TEST(ShippedMachines, EveryLookOfARoomAndOfEachMachineHasAColourOfItsOwn) {
  testing_support::TestWorld world;
  const testing_support::ScopedContentRoot contentRoot(GYMKEEPER_SOURCE_CONTENT_DIR);
  engine::RegisterEngineComponents();
  Game::RegisterGameComponents();
  world.LoadEmpty();
  constexpr float kApart = 0.25f;  // RGB distance

  std::vector<std::pair<std::string, std::vector<engine::Node*>>> looks;
  engine::Node* room = engine::Instantiate(engine::Template::Load("templates/rooms/room.json"));
  const auto* inside = room->GetComponentInChildren<Game::ConstructionInsideView>(true);
  ASSERT_NE(inside, nullptr);
  EXPECT_EQ(inside->Icons().size(), inside->Meshes().size()) << "an icon for each look of the interior";
  looks.emplace_back("the room's interior", inside->Meshes());
  for (const auto& file : std::filesystem::directory_iterator(
           std::filesystem::path(GYMKEEPER_SOURCE_CONTENT_DIR) / "templates/machines")) {
    if (file.path().extension() != ".json") continue;
    engine::Node* machine =
        engine::Instantiate(engine::Template::Load("templates/machines/" + file.path().filename().string()));
    looks.emplace_back(file.path().filename().string(),
                       machine->GetComponent<Game::ItemReusableView>()->Available()->Meshes());
  }
  for (const auto& [what, meshes] : looks) {
    ASSERT_GE(meshes.size(), 2u) << what;
    for (size_t a = 0; a < meshes.size(); ++a)
      for (size_t b = a + 1; b < meshes.size(); ++b)
        EXPECT_GE(glm::distance(MainColour(*meshes[a]), MainColour(*meshes[b])), kApart)
            << what << ": looks " << a << " and " << b << " are hard to tell apart";
  }
}

}  // namespace
