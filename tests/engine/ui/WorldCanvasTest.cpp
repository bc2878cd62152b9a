#include <gtest/gtest.h>

#include <algorithm>

#include "engine/graphics/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LabelLayout.h"
#include "engine/ui/LabelObstacle.h"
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

// Price labels as the gym has them: 200 x 80 reference units on screen at any distance, placed by the
// label layout. The camera sits on the z axis looking along +z; the default screen is 1080 x 1920, the
// reference resolution itself, so canvas units are pixels.
struct LabelRow {
  explicit LabelRow(UiTestWorld& ui) : world(ui.world) {
    camera = ui.scene.CreateRoot("Camera")->AddComponent<engine::Camera>();
    for (const float x : {-1.0f, 0.0f, 1.0f}) {
      Node* root = ui.scene.CreateRoot("Label");
      root->SetPosition({x, 0.0f, 10.0f + 0.5f * (x + 1.0f)});
      root->AddComponent<RectTransform>()->sizeDelta = {200, 80};
      auto* canvas = root->AddComponent<Canvas>();
      canvas->renderMode = Canvas::RenderMode::WorldSpace;
      canvas->constantScreenSize = true;
      canvas->screenLayout = true;
      canvases.push_back(canvas);
      backgrounds.push_back(
          UiTestWorld::AddBox(*root, "Background", {0, 0}, {200, 80})->GetComponent<RectTransform>());
    }
    // The player stands below and right of the middle label.
    Node* player = ui.scene.CreateRoot("Player");
    player->SetPosition({0.5f, -2.0f, 10.5f});
    obstacle = player->AddComponent<engine::ui::LabelObstacle>();
  }

  void ZoomTo(float cameraZ) {
    camera->node().SetPosition({0.0f, 0.0f, cameraZ});
    world.engine.Frame(1.0f / 60.0f);
  }

  static bool Shown(const Canvas* canvas) {
    const auto& shown = engine::ui::UiSystem::Instance().shownLabels();
    return std::any_of(shown.begin(), shown.end(), [&](const auto& label) { return label.canvas == canvas; });
  }

  testing_support::TestWorld& world;
  engine::Camera* camera = nullptr;
  std::vector<Canvas*> canvases;
  std::vector<RectTransform*> backgrounds;
  engine::ui::LabelObstacle* obstacle = nullptr;
};

TEST(UiWorldCanvas, ALabelKeepsItsSizeOnScreenWhateverTheZoom) {
  UiTestWorld ui;
  LabelRow row(ui);
  for (const float cameraZ : {6.0f, -20.0f}) {
    SCOPED_TRACE(cameraZ);
    row.ZoomTo(cameraZ);
    const engine::ui::Rect middle = row.canvases[1]->AnchoredScreenRect();
    EXPECT_NEAR(middle.width(), 200.0f, 1e-3f);
    EXPECT_NEAR(middle.height(), 80.0f, 1e-3f);
    EXPECT_NEAR(middle.center().x, 540.0f, 1e-2f) << "centred where its node projects";
    EXPECT_NEAR(middle.center().y, 960.0f, 1e-2f);
  }
}

// Zoomed in the labels stand apart where their places are; zoomed out they would pile up over the
// player, and the layout fans them out: each one that shows is inside the screen, clear of the player and
// of the others, near its place, and drawn where the layout put it.
TEST(UiWorldCanvas, TheLayoutKeepsCrowdedLabelsApartOffThePlayerAndOnTheScreen) {
  UiTestWorld ui;
  LabelRow row(ui);
  row.ZoomTo(6.0f);
  ASSERT_EQ(engine::ui::UiSystem::Instance().shownLabels().size(), 3u);
  for (size_t i = 0; i < 3; ++i)
    EXPECT_EQ(row.backgrounds[i]->screenRect(), row.canvases[i]->AnchoredScreenRect()) << "label " << i;

  row.ZoomTo(-20.0f);
  const engine::ui::Rect player = *row.obstacle->ScreenRect();
  ASSERT_TRUE(engine::ui::LabelLayout::Overlap(row.canvases[0]->AnchoredScreenRect(), player))
      << "the view is not crowded";
  const auto& shown = engine::ui::UiSystem::Instance().shownLabels();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front().canvas, row.canvases[0]) << "the nearest label always shows";
  for (size_t i = 0; i < shown.size(); ++i) {
    const engine::ui::Rect& r = shown[i].rect;
    EXPECT_GE(r.min.x, 12.0f);
    EXPECT_LE(r.max.x, 1080.0f - 12.0f);
    EXPECT_FALSE(engine::ui::LabelLayout::Overlap(r, player)) << "label " << i;
    for (size_t j = 0; j < i; ++j)
      EXPECT_FALSE(engine::ui::LabelLayout::Overlap(r, shown[j].rect)) << i << "/" << j;
    EXPECT_LE(glm::length(r.center() - shown[i].canvas->AnchoredScreenRect().center()), 200.0f);
  }
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(row.canvases[i]->isVisible(), LabelRow::Shown(row.canvases[i])) << "label " << i;
    if (LabelRow::Shown(row.canvases[i])) {
      EXPECT_EQ(row.backgrounds[i]->screenRect().min, row.canvases[i]->CanvasToScreen().Apply({0, 0}));
    }
  }

  row.ZoomTo(6.0f);
  for (size_t i = 0; i < 3; ++i)
    EXPECT_EQ(row.backgrounds[i]->screenRect(), row.canvases[i]->AnchoredScreenRect())
        << "back in place " << i;
}

}  // namespace
