/*
 * Keeps the lists of canvases and event systems, and derives from them the draw order and who
 * handles the pointer. In the pointer phase the input events go to the first active event system
 * in registration order; other phases do nothing here. The lists own nothing, so an entry must
 * leave them when its component goes, through Unregister() or the destruction callback.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

namespace {
template <class T>
void AddOnce(std::vector<T*>& list, T* item) {
  // A repeated registration keeps its first place, which counts because equal sort orders and the
  // choice of event system follow list order.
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

std::vector<Canvas*> UiSystem::CanvasesInDrawOrder() const {
  struct Entry {
    Canvas* canvas;
    bool world;
    float depth;
  };
  std::vector<Entry> entries;
  for (Canvas* canvas : _canvases) {
    if (!canvas->isActiveAndEnabled() || !canvas->isVisible()) continue;
    const bool world = canvas->renderMode == Canvas::RenderMode::WorldSpace;
    entries.push_back({canvas, world, canvas->depth()});
  }
  // World labels are part of the scene below the HUD; among them the farthest draws first.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    // World canvases at depths 5 and 20 and others with sort orders 1 and 0 come out as depth 20,
    // depth 5, order 0, order 1. The sort is stable, so ties stay in registration order.
    if (a.world != b.world) return a.world;
    if (a.world) return a.depth > b.depth;
    return a.canvas->sortOrder < b.canvas->sortOrder;
  });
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

EventSystem* UiSystem::currentEventSystem() const {
  for (EventSystem* eventSystem : _eventSystems)
    if (eventSystem->isActiveAndEnabled()) return eventSystem;
  return nullptr;
}

void UiSystem::OnPhase(FramePhase phase) {
  if (phase != FramePhase::Pointer) return;
  if (EventSystem* eventSystem = currentEventSystem()) eventSystem->Process(Input::pointerEvents());
}

void UiSystem::OnNodeDestroyed(Node& node) {
  // Disabled event systems are told too, as one of them may become the current one later.
  for (EventSystem* eventSystem : _eventSystems) eventSystem->Forget(node);
}

void UiSystem::OnComponentDestroyed(Component& component) {
  // Components of other types arrive here as well; they match no entry and leave both lists as
  // they are.
  std::erase_if(_canvases, [&](Canvas* c) { return static_cast<Component*>(c) == &component; });
  std::erase_if(_eventSystems, [&](EventSystem* e) { return static_cast<Component*>(e) == &component; });
}

}  // namespace engine::ui
