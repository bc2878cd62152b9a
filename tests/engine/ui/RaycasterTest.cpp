#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/FadeGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Raycaster.h"
#include "support/UiTestWorld.h"

namespace {

using engine::Node;
using engine::ui::FadeGroup;
using engine::ui::Raycaster;
using testing_support::UiTestWorld;

std::string TopAt(glm::vec2 p) {
  engine::ui::Graphic* hit = Raycaster::Raycast(p);
  return hit ? hit->node().name() : "-";
}

// The popup canvas is created first but sorts above the HUD; inside the HUD, later siblings and
// children sit over earlier ones.
class UiRaycast : public ::testing::Test {
 protected:
  void SetUp() override {
    Node& popup = ui.AddCanvas("PopupCanvas", 5)->node();
    UiTestWorld::AddBox(popup, "Popup", {250, 250}, {350, 350});
    Node& hud = ui.AddCanvas("HudCanvas", 0)->node();
    back = UiTestWorld::AddBox(hud, "Back", {0, 0}, {500, 500});
    UiTestWorld::AddBox(*back, "Child", {400, 400}, {450, 450});
    front = UiTestWorld::AddBox(hud, "Front", {100, 100}, {300, 300});
    UiTestWorld::AddBox(hud, "Ghost", {0, 0}, {500, 500})->GetComponent<engine::ui::Image>()->raycastTarget =
        false;
    shieldNode = UiTestWorld::AddBox(hud, "Shield", {0, 0}, {500, 500});
    shield = shieldNode->AddComponent<FadeGroup>();
    shield->blocksRaycasts = false;
    // A group that lets raycasts through applies to the whole subtree.
    UiTestWorld::AddBox(*shieldNode, "ShieldChild", {0, 0}, {50, 50});
  }

  UiTestWorld ui;
  Node* back = nullptr;
  Node* front = nullptr;
  Node* shieldNode = nullptr;
  FadeGroup* shield = nullptr;
};

TEST_F(UiRaycast, TopMostTargetWinsBySortOrderThenHierarchy) {
  const std::vector<std::pair<glm::vec2, std::string>> cases = {
      {{150, 150}, "Front"}, {{50, 50}, "Back"},   {{20, 20}, "Back"}, {{420, 420}, "Child"},
      {{275, 275}, "Popup"}, {{300, 150}, "Back"}, {{600, 600}, "-"},  {{499, 499}, "Back"},
  };
  for (const auto& [point, expected] : cases) EXPECT_EQ(TopAt(point), expected) << point.x << "," << point.y;

  std::vector<std::string> all;
  for (auto* graphic : Raycaster::RaycastAll({275, 275})) all.push_back(graphic->node().name());
  EXPECT_EQ(all, (std::vector<std::string>{"Popup", "Front", "Back"}));
}

TEST_F(UiRaycast, FadeGroupsAndInactiveNodesDecideWhatBlocks) {
  shield->blocksRaycasts = true;
  EXPECT_EQ(TopAt({20, 20}), "ShieldChild");
  EXPECT_EQ(TopAt({150, 150}), "Shield");
  shield->SetEnabled(false);  // a disabled group counts for nothing: the shield blocks as a plain image
  EXPECT_EQ(TopAt({150, 150}), "Shield");

  shieldNode->SetActive(false);
  EXPECT_EQ(TopAt({150, 150}), "Front");
  front->SetActive(false);
  EXPECT_EQ(TopAt({150, 150}), "Back");
  back->SetActive(false);  // takes its child with it
  EXPECT_EQ(TopAt({420, 420}), "-");
}

}  // namespace
