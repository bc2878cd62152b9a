#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/Text.h"
#include "support/UiTestWorld.h"

namespace {

using engine::Node;
using engine::ui::Button;
using engine::ui::PointerEventData;
using testing_support::UiTestWorld;

// Writes every pointer event it gets as "Kind id pos delta press".
class PointerRecorder : public engine::Component,
                        public engine::ui::IPointerDownHandler,
                        public engine::ui::IDragHandler,
                        public engine::ui::IPointerUpHandler {
 public:
  void OnPointerDown(const PointerEventData& e) override { Write("Down", e); }
  void OnDrag(const PointerEventData& e) override { Write("Drag", e); }
  void OnPointerUp(const PointerEventData& e) override { Write("Up", e); }
  std::vector<std::string> log;

 private:
  // Coordinates are cut to whole numbers, so tests should use whole points. A drag from 50,50 to
  // 230,60 by pointer 7 reads "Drag 7 230,60 180,10 50,50".
  void Write(const char* kind, const PointerEventData& e) {
    auto v = [](glm::vec2 p) { return std::to_string(int(p.x)) + "," + std::to_string(int(p.y)); };
    log.push_back(std::string(kind) + " " + std::to_string(e.pointerId) + " " + v(e.position) + " " +
                  v(e.delta) + " " + v(e.pressPosition));
  }
};

// Two buttons side by side; A has a label child that is a raycast target of its own.
struct Buttons {
  // The click handlers capture `this`, so the object must not be copied or moved and has to
  // outlive the clicks.
  explicit Buttons(UiTestWorld& ui) {
    Node& hud = ui.AddCanvas("Hud")->node();
    a = UiTestWorld::AddBox(hud, "A", {0, 0}, {200, 200})->AddComponent<Button>();
    b = UiTestWorld::AddBox(hud, "B", {300, 0}, {500, 200})->AddComponent<Button>();
    Node* label = UiTestWorld::AddBox(a->node(), "Label", {50, 50}, {150, 150});
    label->AddComponent<engine::ui::Text>();
    a->onClick.Add([this] { ++clicksA; });
    b->onClick.Add([this] { ++clicksB; });
  }
  Button* a = nullptr;
  Button* b = nullptr;
  int clicksA = 0;
  int clicksB = 0;
};

// kOverA lies in A but outside its label, which starts at 50,50. kOverLabel lies in both, and
// kNowhere misses both buttons.
constexpr glm::vec2 kOverA{20, 20};
constexpr glm::vec2 kOverLabel{100, 100};
constexpr glm::vec2 kOverB{400, 100};
constexpr glm::vec2 kNowhere{800, 800};

TEST(UiButton, ClicksOnlyWhenReleasedOverTheButtonThatWasPressed) {
  struct Case {
    std::string name;
    std::vector<std::pair<engine::PointerPhase, glm::vec2>> steps;
    int clicksA, clicksB;
  };
  using P = engine::PointerPhase;
  // A click needs press and release on the same button, wherever the pointer went in between.
  // Pressing on the label counts as pressing A, so releasing on A's bare area still clicks.
  const std::vector<Case> cases = {
      {"down and up on A", {{P::Down, kOverA}, {P::Up, kOverA}}, 1, 0},
      {"through the label", {{P::Down, kOverLabel}, {P::Up, kOverA}}, 1, 0},
      {"down on A, up on B", {{P::Down, kOverA}, {P::Up, kOverB}}, 0, 0},
      {"down on B, up on A", {{P::Down, kOverB}, {P::Up, kOverA}}, 0, 0},
      {"away and back", {{P::Down, kOverA}, {P::Move, kOverB}, {P::Move, kOverA}, {P::Up, kOverA}}, 1, 0},
      {"down outside, up on A", {{P::Down, kNowhere}, {P::Up, kOverA}}, 0, 0},
  };
  for (const Case& c : cases) {
    // A new world for each case keeps clicks and held presses from leaking into the next one.
    UiTestWorld ui;
    Buttons buttons(ui);
    for (const auto& [phase, point] : c.steps) ui.Step(0, phase, point);
    EXPECT_EQ(buttons.clicksA, c.clicksA) << c.name;
    EXPECT_EQ(buttons.clicksB, c.clicksB) << c.name;
    // Holds for every case, including the release over B: letting go anywhere ends A's pressed
    // state.
    EXPECT_FALSE(buttons.a->pressed()) << c.name;
  }
}

TEST(UiButton, LooksPressedWhileHeldAndIgnoresPressesWhenNotInteractable) {
  UiTestWorld ui;
  Buttons buttons(ui);
  auto* image = buttons.a->GetComponent<engine::ui::Image>();
  ui.Down(kOverA);
  EXPECT_TRUE(buttons.a->pressed());
  EXPECT_EQ(image->DrawColor(), buttons.a->pressedColor);
  ui.Up(kOverA);
  EXPECT_EQ(image->DrawColor(), buttons.a->normalColor);

  buttons.a->interactable = false;
  ui.Tap(kOverA);
  EXPECT_FALSE(buttons.a->pressed());
  // The button's own flag is restored first, so the fade group alone accounts for the Disabled
  // state below.
  buttons.a->interactable = true;
  // A locked fade group above counts like the button's own flag; its alpha dims what is drawn.
  auto* group = buttons.a->node().AddComponent<engine::ui::FadeGroup>();
  group->interactable = false;
  group->SetAlpha(0.5f);
  ui.Tap(kOverA);
  EXPECT_EQ(buttons.a->state(), Button::State::Disabled);
  EXPECT_FLOAT_EQ(image->DrawColor().a, buttons.a->disabledColor.a * 0.5f);
  // The one click comes from the first press and release; neither tap made while the button was
  // locked adds to it.
  EXPECT_EQ(buttons.clicksA, 1);
}

TEST(UiEventSystem, DragAndUpGoToThePressedElementWithTheirPointerId) {
  UiTestWorld ui;
  Node& hud = ui.AddCanvas("Hud")->node();
  auto* pad = UiTestWorld::AddBox(hud, "Pad", {0, 0}, {100, 100})->AddComponent<PointerRecorder>();
  auto* other = UiTestWorld::AddBox(hud, "Other", {200, 0}, {300, 100})->AddComponent<PointerRecorder>();

  // Two pointers are held at once with their steps interleaved, so mixing up their ids, last
  // positions or press positions would show in the logs.
  ui.Down({50, 50}, 7);
  ui.Down({250, 50}, 2);
  ui.Move({250, 50}, 2);  // no movement, no drag
  ui.Move({230, 60}, 7);  // over the other element: still the pad's drag
  ui.Move({600, 600}, 7);
  // The release is 10 to the right of the last move, so the pad gets a drag with that rest first
  // and then an up with zero delta. Pointer 2 is released where it was pressed and gets no drag.
  ui.Up({610, 600}, 7);
  ui.Up({250, 50}, 2);

  EXPECT_EQ(pad->log, (std::vector<std::string>{"Down 7 50,50 0,0 50,50", "Drag 7 230,60 180,10 50,50",
                                                "Drag 7 600,600 370,540 50,50", "Drag 7 610,600 10,0 50,50",
                                                "Up 7 610,600 0,0 50,50"}));
  EXPECT_EQ(other->log, (std::vector<std::string>{"Down 2 250,50 0,0 250,50", "Up 2 250,50 0,0 250,50"}));
}

TEST(UiEventSystem, DisabledRoutesNothingAndEndsPressesUnderWay) {
  UiTestWorld ui;
  Buttons buttons(ui);
  // Placed on the canvas beside the buttons, clear of both, so taps on it and on A are
  // independent.
  auto* pad = UiTestWorld::AddBox(*buttons.a->node().parent(), "Pad", {600, 0}, {700, 100})
                  ->AddComponent<PointerRecorder>();

  ui.eventSystem->SetEnabled(false);
  // While disabled it is also no longer the current event system.
  EXPECT_EQ(engine::ui::EventSystem::current(), nullptr);
  ui.Tap(kOverA);
  ui.Tap({650, 50});
  EXPECT_EQ(buttons.clicksA, 0);
  EXPECT_TRUE(pad->log.empty());

  ui.eventSystem->SetEnabled(true);
  ui.Tap(kOverA);
  EXPECT_EQ(buttons.clicksA, 1);

  // Switched off mid-press: the held elements hear an up, and the release that follows clicks nothing.
  ui.Down(kOverA);
  // A second pointer holds the recorder, because the button shows only that its press ended while
  // the log shows the up event itself, sent at the last known position.
  ui.Down({650, 50}, 1);
  ui.eventSystem->SetEnabled(false);
  EXPECT_FALSE(buttons.a->pressed());
  EXPECT_EQ(pad->log, (std::vector<std::string>{"Down 1 650,50 0,0 650,50", "Up 1 650,50 0,0 650,50"}));
  // Released once while disabled and once after enabling again. The press has already ended, so
  // neither release finds a button to click and the count stays at 1.
  ui.Up(kOverA);
  ui.eventSystem->SetEnabled(true);
  ui.Up(kOverA);
  EXPECT_EQ(buttons.clicksA, 1);
}

// Two fingers on one element, the first lifted before the element goes: the second press still lets go
// of it (ASan sees any touch of the freed element).
TEST(UiEventSystem, PressOnAnElementDestroyedMidwayEndsQuietly) {
  UiTestWorld ui;
  Node& hud = ui.AddCanvas("Hud")->node();
  Node* pad = UiTestWorld::AddBox(hud, "Pad", {0, 0}, {100, 100});
  pad->AddComponent<PointerRecorder>();
  ui.Down({50, 50}, 0);
  ui.Down({40, 40}, 1);
  ui.Up({50, 50}, 0);
  ui.world.engine.Destroy(pad);
  ui.Move({60, 60}, 1);
  ui.Up({60, 60}, 1);
  EXPECT_EQ(hud.childCount(), 0u);
  EXPECT_FALSE(ui.eventSystem->IsPointerPressed(1));
}

// A replay may hold many pointers down at once: each is found by its id, and switching the system off
// ends the ones still held in the order they were pressed.
TEST(UiEventSystem, ManyPointersHeldAtOnceEndByTheirIdsAndInPressOrder) {
  UiTestWorld ui;
  Node& hud = ui.AddCanvas("Hud")->node();
  auto* pad = UiTestWorld::AddBox(hud, "Pad", {0, 0}, {100, 100})->AddComponent<PointerRecorder>();
  constexpr int kPointers = 200;
  // Pressed in a scrambled order of ids, all in one frame.
  std::vector<int> pressOrder;
  for (int i = 0; i < kPointers; ++i) pressOrder.push_back((i * 37) % kPointers);
  for (int id : pressOrder) engine::Input::InjectPointerDown(id, {50, 50});
  ui.world.engine.Frame(1.0f / 60.0f);
  for (int id = 0; id < kPointers; id += 2) engine::Input::InjectPointerUp(id, {50, 50});
  ui.world.engine.Frame(1.0f / 60.0f);
  for (int id = 0; id < kPointers; ++id) EXPECT_EQ(ui.eventSystem->IsPointerPressed(id), id % 2 == 1) << id;

  pad->log.clear();
  ui.eventSystem->SetEnabled(false);
  std::vector<std::string> expected;
  for (int id : pressOrder)
    if (id % 2 == 1) expected.push_back("Up " + std::to_string(id) + " 50,50 0,0 50,50");
  EXPECT_EQ(pad->log, expected);
}

}  // namespace
