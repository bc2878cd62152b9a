#pragma once

#include <vector>

#include "engine/EngineService.h"

namespace engine::ui {

class Canvas;
class EventSystem;
class Graphic;

// The engine's UI service: which canvases are up and in what order they draw, and which event system
// routes the pointer (it runs in FramePhase::Pointer, after Input delivered the frame's events). The
// window backend draws GraphicsInDrawOrder(); raycasts walk the same list from the top.
class UiSystem : public EngineService {
 public:
  // The current engine's UI service.
  static UiSystem& Instance();

  void Register(Canvas* canvas);
  void Unregister(Canvas* canvas);
  void Register(EventSystem* eventSystem);
  void Unregister(EventSystem* eventSystem);

  // The visible canvases, back to front.
  std::vector<Canvas*> CanvasesInDrawOrder() const;
  // Every graphic to draw this frame, back to front.
  std::vector<Graphic*> GraphicsInDrawOrder() const;
  // The first enabled event system still enabled; nullptr when none is.
  EventSystem* currentEventSystem() const;

  void OnPhase(FramePhase phase) override;
  void OnNodeDestroyed(Node& node) override;
  void OnComponentDestroyed(Component& component) override;

 private:
  std::vector<Canvas*> _canvases;           // in the order they were enabled
  std::vector<EventSystem*> _eventSystems;  // likewise
};

}  // namespace engine::ui
