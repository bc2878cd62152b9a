#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/MeshRenderer.h"
#include "engine/Node.h"
#include "engine/Template.h"
#include "game/GameComponents.h"
#include "game/places/items/ConstructionItemView.h"
#include "game/places/items/ItemReusableView.h"
#include "game/places/items/ItemUpgradeView.h"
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

}  // namespace
