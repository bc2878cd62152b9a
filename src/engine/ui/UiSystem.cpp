/*
 * Keeps lists of registered canvases, event systems and obstacles, and derives draw order, pointer
 * routing and label placement from them. The lists hold plain pointers that this class does not
 * delete, so entries leave either through Unregister() or through the destruction callbacks. Per
 * frame, OnPhase() lays out labels in one phase and hands pointer events to a single event system
 * in another.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LabelLayout.h"
#include "engine/ui/LabelObstacle.h"

namespace engine::ui {

namespace {
// Registering twice keeps the first position and adds no second entry, so a canvas cannot be drawn
// twice.
template <class T>
void AddOnce(std::vector<T*>& list, T* item) {
  if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}
}  // namespace

UiSystem& UiSystem::Instance() {
  return Engine::Current().Service<UiSystem>();
}

void UiSystem::Register(Canvas* canvas) {
  AddOnce(_canvases, canvas);
}
void UiSystem::Unregister(Canvas* canvas) {
  std::erase(_canvases, canvas);
}
void UiSystem::Register(EventSystem* eventSystem) {
  AddOnce(_eventSystems, eventSystem);
}
void UiSystem::Unregister(EventSystem* eventSystem) {
  std::erase(_eventSystems, eventSystem);
}
void UiSystem::Register(LabelObstacle* obstacle) {
  AddOnce(_obstacles, obstacle);
}
void UiSystem::Unregister(LabelObstacle* obstacle) {
  std::erase(_obstacles, obstacle);
}

std::vector<Canvas*> UiSystem::CanvasesInDrawOrder() const {
  struct Entry {
    Canvas* canvas;
    bool world;
    float depth;
  };
  // Each depth is read once, so the sort compares fixed numbers.
  std::vector<Entry> entries;
  for (Canvas* canvas : _canvases) {
    if (!canvas->isActiveAndEnabled() || !canvas->isVisible()) continue;
    const bool world = canvas->renderMode == Canvas::RenderMode::WorldSpace;
    entries.push_back({canvas, world, canvas->depth()});
  }
  // World labels are part of the scene below the HUD; among them the farthest draws first.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.world != b.world) return a.world;
    if (a.world) return a.depth > b.depth;
    return a.canvas->sortOrder < b.canvas->sortOrder;
  });
  // World canvases at depths 30 and 10 with HUD canvases of sortOrder 0 and 5 come out as 30, 10,
  // 0, 5. Equal keys keep their registration order, because the sort is stable.
  std::vector<Canvas*> out;
  out.reserve(entries.size());
  for (const Entry& e : entries) out.push_back(e.canvas);
  return out;
}

std::vector<Graphic*> UiSystem::GraphicsInDrawOrder() const {
  std::vector<Graphic*> out;
  for (const Canvas* canvas : CanvasesInDrawOrder()) {
    std::vector<Graphic*> graphics = canvas->GraphicsInDrawOrder();
    out.insert(out.end(), graphics.begin(), graphics.end());
  }
  return out;
}

// Registration order decides between several enabled event systems; the others get no pointer
// events.
EventSystem* UiSystem::currentEventSystem() const {
  for (EventSystem* eventSystem : _eventSystems)
    if (eventSystem->isActiveAndEnabled()) return eventSystem;
  return nullptr;
}

void UiSystem::OnPhase(FramePhase phase) {
  if (phase == FramePhase::Layout) LayOutLabels();
  if (phase != FramePhase::Pointer) return;
  if (EventSystem* eventSystem = currentEventSystem()) eventSystem->Process(Input::pointerEvents());
}

void UiSystem::LayOutLabels() {
  // Cleared before the early return below, so a frame without labels does not keep the previous
  // frame's list.
  _shownLabels.clear();
  std::vector<Canvas*> canvases;
  std::vector<LabelLayout::Label> labels;
  for (Canvas* canvas : _canvases) {
    if (!canvas->screenLayout || canvas->renderMode != Canvas::RenderMode::WorldSpace) continue;
    // Each frame starts unmoved: where the node projects now, drawn only when it has something to draw.
    canvas->SetLayoutPlacement(glm::vec2(0.0f), false);
    if (!canvas->isActiveAndEnabled() || !canvas->isVisible() || canvas->GraphicsInDrawOrder().empty())
      continue;
    // canvases and labels grow together: index i means the same label in both, and later in
    // placed.
    canvases.push_back(canvas);
    labels.push_back({canvas->AnchoredScreenRect(), canvas->depth()});
  }
  // Also guards canvases.front() below.
  if (canvases.empty()) return;
  std::vector<Rect> obstacles;
  for (const LabelObstacle* obstacle : _obstacles)
    if (obstacle->isActiveAndEnabled())
      if (const std::optional<Rect> rect = obstacle->ScreenRect()) obstacles.push_back(*rect);

  // Gaps scale with the labels, which are sized in reference units (Canvas::scaleFactor).
  const float units = canvases.front()->scaleFactor();
  // At 1.5 pixels per unit the margin is 12 * 1.5 = 18, so a 1920 by 1080 screen leaves (18, 18)
  // to (1902, 1062) for labels, with a gap of 12 pixels.
  const Rect screen{glm::vec2(kLabelMargin * units),
                    glm::vec2(static_cast<float>(Application::ScreenWidth()),
                              static_cast<float>(Application::ScreenHeight())) -
                        glm::vec2(kLabelMargin * units)};
  const std::vector<std::optional<Rect>> placed =
      LabelLayout::Place(labels, obstacles, screen, kLabelGap * units);
  // The canvas receives an offset, not a position: a label anchored at (100, 50) and placed at
  // (100, 80) gets (0, 30). One that found no place gets a zero offset and true as the second
  // argument, and is left out of the shown list.
  for (size_t i = 0; i < canvases.size(); ++i)
    canvases[i]->SetLayoutPlacement(placed[i] ? placed[i]->min - labels[i].rect.min : glm::vec2(0.0f),
                                    !placed[i].has_value());
  for (const size_t i : LabelLayout::NearestFirst(labels))
    if (placed[i]) _shownLabels.push_back({canvases[i], *placed[i]});
}

void UiSystem::OnNodeDestroyed(Node& node) {
  // Goes to every registered event system, not just the current one, since a disabled one in the
  // list may also remember the node.
  for (EventSystem* eventSystem : _eventSystems) eventSystem->Forget(node);
}

void UiSystem::OnComponentDestroyed(Component& component) {
  // Both sides are compared as Component pointers, so the concrete type of the component need not
  // be known, and a component that is in none of the lists changes nothing.
  std::erase_if(_canvases, [&](Canvas* c) { return static_cast<Component*>(c) == &component; });
  std::erase_if(_eventSystems, [&](EventSystem* e) { return static_cast<Component*>(e) == &component; });
  std::erase_if(_obstacles, [&](LabelObstacle* o) { return static_cast<Component*>(o) == &component; });
  // Shown labels outlive the layout that made them, so a canvas destroyed before the next one must
  // be dropped here too.
  std::erase_if(_shownLabels,
                [&](const ShownLabel& label) { return static_cast<Component*>(label.canvas) == &component; });
}

}  // namespace engine::ui
