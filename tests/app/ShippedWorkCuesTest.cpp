/*
 * Instantiates shipped templates in an empty world and checks the cues a player reads on screen:
 * fill bars on desks and machines, dirt on used machines, and the player's own ring and shirt
 * colour. The fixture registers the engine and game component types first, then each test loads
 * its templates through Make and inspects the node tree it gets back. No test here steps a frame,
 * so the checks cover the content as it is built.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "game/GameComponents.h"
#include "game/places/items/ConstructionItemView.h"
#include "game/places/items/FloorRingView.h"
#include "game/places/items/ItemFillBarView.h"
#include "game/places/items/ItemReusableView.h"
#include "game/places/reception/ReceptionView.h"
#include "support/ScopedContentRoot.h"
#include "support/TestWorld.h"

namespace {

class ShippedWorkCues : public testing::Test {
 protected:
  void SetUp() override {
    engine::RegisterEngineComponents();
    Game::RegisterGameComponents();
    world.LoadEmpty();
  }
  static engine::Node* Make(const std::string& path) {
    return engine::Instantiate(engine::Template::Load(path));
  }

  testing_support::TestWorld world;
  // Constructed with the fixture, so the source content directory is in place before a test passes
  // Make a relative path such as templates/player.json.
  const testing_support::ScopedContentRoot contentRoot{GYMKEEPER_SOURCE_CONTENT_DIR};
};

// Work done by standing at something shows as a bar: every desk and every machine has one. A used machine
// shows its dirt on every used look and on no clean one.
TEST_F(ShippedWorkCues, DesksAndMachinesShowTheirWorkAndUsedMachinesTheirDirt) {
  engine::Node* reception = Make("templates/places/reception.json");
  const auto* desks = reception->GetComponent<Game::ReceptionView>();
  ASSERT_NE(desks, nullptr);
  // With an empty list the loop below would pass without having looked at a single desk.
  ASSERT_FALSE(desks->Items().empty());
  for (const Game::ItemFillBarView* desk : desks->Items())
    EXPECT_NE(desk->FillBar(), nullptr) << desk->node().Path();

  // Walking the directory brings a newly added machine template under the test with no change
  // here.
  for (const auto& file : std::filesystem::directory_iterator(
           std::filesystem::path(GYMKEEPER_SOURCE_CONTENT_DIR) / "templates/machines")) {
    if (file.path().extension() != ".json") continue;
    const std::string path = "templates/machines/" + file.path().filename().string();
    SCOPED_TRACE(path);
    const auto* machine = Make(path)->GetComponent<Game::ItemReusableView>();
    ASSERT_NE(machine, nullptr);
    EXPECT_NE(machine->FillBar(), nullptr);
    for (const engine::Node* look : machine->Used()->Meshes()) {
      const engine::Node* dirt = look->Find("Dirty");
      ASSERT_NE(dirt, nullptr) << look->Path();
      EXPECT_FALSE(dirt->GetComponentsInChildren<engine::MeshRenderer>(true).empty());
    }
    for (const engine::Node* look : machine->Available()->Meshes()) EXPECT_EQ(look->Find("Dirty"), nullptr);
  }
}

// The player is told apart from the crowd: a ring of its own under its feet, and a shirt no customer
// wears in any of their skins.
TEST_F(ShippedWorkCues, ThePlayerWearsWhatNoCustomerWearsAndHasItsOwnRing) {
  engine::Node* player = Make("templates/player.json");
  EXPECT_NE(player->GetComponentInChildren<Game::FloorRingView>(true), nullptr);
  const engine::Node* shirt = player->Find("Humanoid/Body/Male_Muscular/Hips/Spine");
  ASSERT_NE(shirt, nullptr);
  // The comparison is only worth making with the shirt that shows; the colour of a hidden skin
  // says nothing about how the player looks.
  ASSERT_TRUE(shirt->activeInHierarchy());
  const glm::vec4 playerShirt = shirt->GetComponent<engine::MeshRenderer>()->color;

  engine::Node* customer = Make("templates/customer.json");
  const engine::Node* body = customer->Find("Humanoid/Body");
  ASSERT_NE(body, nullptr);
  int skins = 0;
  for (const auto& skin : body->children()) {
    const engine::Node* spine = skin->Find("Hips/Spine");
    if (spine == nullptr) continue;
    ++skins;
    EXPECT_NE(spine->GetComponent<engine::MeshRenderer>()->color, playerShirt) << skin->name();
  }
  // The exact count guards the skip above: a skin that lost its Hips/Spine path would escape the
  // colour comparison, but the total would then be 9 and fail here.
  EXPECT_EQ(skins, 10);
}

}  // namespace
