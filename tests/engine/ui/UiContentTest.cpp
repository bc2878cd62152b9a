/*
 * Parses a small UI scene from JSON text, builds it into a live scene and checks the components
 * that come out. The builder creates the nodes, then resolves the references between them, then
 * gives up its roots to the scene, where the checks find them by path. Some values lie outside
 * their range, so the checks also show where they are pulled back in.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/NodeTreeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/TestWorld.h"

namespace {

using namespace engine::ui;

// A HUD written as content: every UI type by name, fields that go through setters in code (text, fill,
// alpha, slider value) set directly, and a reference to a component of a child.
TEST(UiContent, SceneFilesBuildWorkingUi) {
  engine::RegisterEngineComponents();
  const auto document = nlohmann::json::parse(R"({"nodes": [
    {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
    {"name": "Hud", "components": [{"type": "Canvas", "matchWidthOrHeight": 0.5, "sortOrder": 3}],
     "children": [
      {"name": "Cash", "components": [
        {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
         "anchoredPosition": [10, -10], "sizeDelta": [300, 80]},
        {"type": "FadeGroup", "alpha": 1.5, "interactable": false},
        {"type": "Text", "text": "<sprite=\"CashIcon\" index=0> 250", "fontSize": 48, "alignment": "Left",
         "bold": true, "color": "#ffcc00"}]},
      {"name": "Progress", "components": [
        {"type": "RectTransform"},
        {"type": "Image", "sprite": "Bar", "fillMethod": "Radial360", "fillAmount": -2},
        {"type": "Slider", "maxValue": 10, "value": 12, "wholeNumbers": true, "fillRect": "./Fill#RectTransform"}],
       "children": [{"name": "Fill", "components": [{"type": "RectTransform", "anchorMin": [0, 0]}]}]}
    ]}]})");
  engine::NodeTreeBuilder builder("scenes/hud.json");
  builder.BuildScene(document);
  // References wait until the whole tree stands: the slider names its child's RectTransform, and
  // that child comes after it in the JSON.
  builder.ResolveReferences();
  testing_support::TestWorld world;
  engine::Scene& scene = world.LoadEmpty();
  for (auto& root : builder.TakeRoots()) scene.AddRoot(std::move(root));

  auto* canvas = scene.Find("Hud")->GetComponent<Canvas>();
  EXPECT_EQ(canvas->sortOrder, 3);
  EXPECT_FLOAT_EQ(canvas->matchWidthOrHeight, 0.5f);
  auto* cash = scene.Find("Hud/Cash");
  // Anchor and pivot are both the top left corner. On the 1080 x 1920 canvas the top is 1920 - 10
  // = 1910, the bottom 1910 - 80 = 1830, and x runs from 10 to 10 + 300.
  EXPECT_EQ(cash->GetComponent<RectTransform>()->rect(), (Rect{{10, 1830}, {310, 1910}}));
  auto* label = cash->GetComponent<Text>();
  // The sprite tag is one run and the " 250" after it the other.
  EXPECT_EQ(label->runs().size(), 2u);
  EXPECT_EQ(label->runs()[0].sprite, "CashIcon");
  EXPECT_EQ(label->alignment, Text::Alignment::Left);
  EXPECT_FLOAT_EQ(cash->GetComponent<FadeGroup>()->alpha(), 1.0f);
  EXPECT_FALSE(FadeGroup::AllowsInteraction(*cash));

  auto* progress = scene.Find("Hud/Progress");
  auto* image = progress->GetComponent<Image>();
  EXPECT_EQ(image->fillMethod, Image::FillMethod::Radial360);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.0f);
  auto* slider = progress->GetComponent<Slider>();
  EXPECT_EQ(slider->fillRect, scene.Find("Hud/Progress/Fill")->GetComponent<RectTransform>());
  EXPECT_FLOAT_EQ(slider->value(), 10.0f);  // pulled into range when it woke
  // The content gives Fill no anchorMax; the full width matches the slider's 10 out of 10.
  EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 1.0f);
  EXPECT_NE(EventSystem::current(), nullptr);
}

}  // namespace
