#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/UiSystem.h"
#include "support/UiTestWorld.h"

namespace {

using engine::Node;
using engine::ui::Canvas;
using engine::ui::RectTransform;
using testing_support::UiTestWorld;

// A price label 1 x 0.4 world units (50 x 20 canvas units at 0.02), its bottom centre on the node.
struct PriceLabel {
  explicit PriceLabel(UiTestWorld& ui) {
    Node* cameraNode = ui.scene.CreateRoot("Camera");
    camera = cameraNode->AddComponent<engine::Camera>();  // at the origin, looking along +z
    root = ui.scene.CreateRoot("Label");
    root->SetLocalScale(glm::vec3(0.02f));
    auto* rect = root->AddComponent<RectTransform>();
    rect->sizeDelta = {50, 20};
    rect->pivot = {0.5f, 0.0f};
    canvas = root->AddComponent<Canvas>();
    canvas->renderMode = Canvas::RenderMode::WorldSpace;
    background = root->CreateChild("Background")->AddComponent<RectTransform>();
    background->anchorMin = {0, 0};
    background->anchorMax = {1, 1};
    background->sizeDelta = {0, 0};
    background->node().AddComponent<engine::ui::Image>();
  }

  // Where the label's edges project: the camera is not rotated, so the label's plane is the screen's.
  void ExpectOnScreenAt(glm::vec3 world) const {
    const auto px = [&](glm::vec3 p) { return glm::vec2(camera->WorldToScreenPoint(p)); };
    const engine::ui::Rect r = background->screenRect();
    EXPECT_NEAR(r.min.x, px(world - glm::vec3(0.5f, 0, 0)).x, 1e-2f);
    EXPECT_NEAR(r.max.x, px(world + glm::vec3(0.5f, 0, 0)).x, 1e-2f);
    EXPECT_NEAR(r.min.y, px(world).y, 1e-2f);
    EXPECT_NEAR(r.max.y, px(world + glm::vec3(0, 0.4f, 0)).y, 1e-2f);
  }

  engine::Camera* camera = nullptr;
  Node* root = nullptr;
  Canvas* canvas = nullptr;
  RectTransform* background = nullptr;
};

TEST(UiWorldCanvas, FollowsTheCameraProjectionAndHidesBehindIt) {
  UiTestWorld ui;
  PriceLabel label(ui);
  label.root->SetPosition({2, 1, 10});
  label.ExpectOnScreenAt({2, 1, 10});
  const glm::vec2 inside = label.background->screenRect().center();
  EXPECT_EQ(engine::ui::Raycaster::Raycast(inside),
            label.background->node().GetComponent<engine::ui::Image>());

  // Twice as far: half the size, still tracking.
  label.root->SetPosition({-3, 2, 20});
  label.ExpectOnScreenAt({-3, 2, 20});
  label.camera->node().SetPosition({1, 0, 5});
  label.ExpectOnScreenAt({-3, 2, 20});

  // The camera passes the label: nothing drawn, nothing hit.
  label.camera->node().SetPosition({0, 0, 25});
  EXPECT_FALSE(label.canvas->isVisible());
  EXPECT_TRUE(engine::ui::UiSystem::Instance().GraphicsInDrawOrder().empty());
  EXPECT_EQ(engine::ui::Raycaster::Raycast(label.background->screenRect().center()), nullptr);
}

TEST(UiWorldCanvas, DrawsUnderTheHudAndFarthestFirst) {
  UiTestWorld ui;
  PriceLabel near(ui), far(ui);
  near.root->SetPosition({0, 0, 10});
  far.root->SetPosition({0, 0, 30});
  Node& hud = ui.AddCanvas("Hud", -10)->node();  // any screen canvas is above the world, whatever its order
  UiTestWorld::AddBox(hud, "Hud", {0, 0}, {100, 100});

  auto& system = engine::ui::UiSystem::Instance();
  EXPECT_EQ(system.CanvasesInDrawOrder(),
            (std::vector<Canvas*>{far.canvas, near.canvas, hud.GetComponent<Canvas>()}));
  EXPECT_EQ(engine::ui::Raycaster::Raycast(near.background->screenRect().center()),
            near.background->node().GetComponent<engine::ui::Image>());
}

}  // namespace
