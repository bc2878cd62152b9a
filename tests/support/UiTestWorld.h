#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/TestWorld.h"

namespace testing_support {

// A loaded scene with an event system, and helpers to build boxes on canvases and to drive the pointer.
// The screen is the default 1080x1920, so on a default screen-space canvas canvas units are pixels.
class UiTestWorld {
 public:
  UiTestWorld() : scene(world.LoadEmpty()) {
    eventSystem = scene.CreateRoot("EventSystem")->AddComponent<engine::ui::EventSystem>();
  }

  engine::ui::Canvas* AddCanvas(const std::string& name, int sortOrder = 0) {
    auto* canvas = scene.CreateRoot(name)->AddComponent<engine::ui::Canvas>();
    canvas->sortOrder = sortOrder;
    return canvas;
  }

  // An image filling [min, max) of its parent's rect, in its parent's units.
  static engine::Node* AddBox(engine::Node& parent, const std::string& name, glm::vec2 min, glm::vec2 max) {
    engine::Node* node = parent.CreateChild(name);
    auto* rect = node->AddComponent<engine::ui::RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = glm::vec2(0.0f);
    rect->anchoredPosition = min;
    rect->sizeDelta = max - min;
    node->AddComponent<engine::ui::Image>();
    return node;
  }

  // Each call is one frame's worth of pointer input, routed by that frame.
  void Down(glm::vec2 p, int id = 0) { Step(id, engine::PointerPhase::Down, p); }
  void Move(glm::vec2 p, int id = 0) { Step(id, engine::PointerPhase::Move, p); }
  void Up(glm::vec2 p, int id = 0) { Step(id, engine::PointerPhase::Up, p); }
  void Tap(glm::vec2 p, int id = 0) {
    Down(p, id);
    Up(p, id);
  }
  void Step(int id, engine::PointerPhase phase, glm::vec2 p) {
    engine::Input::InjectPointer(id, phase, p);
    world.engine.Frame(1.0f / 60.0f);
  }

  TestWorld world;
  engine::Scene& scene;
  engine::ui::EventSystem* eventSystem = nullptr;
};

}  // namespace testing_support
