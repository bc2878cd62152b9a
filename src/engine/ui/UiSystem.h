#pragma once

#include <vector>

#include "engine/core/EngineService.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class Canvas;
class EventSystem;
class Graphic;
class LabelObstacle;

// The engine's UI service: which canvases are up and in what order they draw, and which event system
// routes the pointer (it runs in FramePhase::Pointer, after Input delivered the frame's events). The
// window backend draws GraphicsInDrawOrder(); raycasts walk the same list from the top. In
// FramePhase::Layout it places the world-space canvases marked screenLayout (LabelLayout), with or
// without a window, clear of the LabelObstacles.
class UiSystem : public EngineService {
 public:
  // A label the last layout showed, where it showed it (screen pixels).
  struct ShownLabel {
    Canvas* canvas;
    Rect rect;
  };
  // Kept between labels and from the screen's edges, in reference-resolution units (scaled as labels are).
  static constexpr float kLabelGap = 8.0f;
  static constexpr float kLabelMargin = 12.0f;

  // The current engine's UI service.
  static UiSystem& Instance();

  void Register(Canvas* canvas);
  void Unregister(Canvas* canvas);
  void Register(EventSystem* eventSystem);
  void Unregister(EventSystem* eventSystem);
  void Register(LabelObstacle* obstacle);
  void Unregister(LabelObstacle* obstacle);

  // The visible canvases, back to front.
  std::vector<Canvas*> CanvasesInDrawOrder() const;
  // Every graphic to draw this frame, back to front.
  std::vector<Graphic*> GraphicsInDrawOrder() const;
  // The first enabled event system still enabled; nullptr when none is.
  EventSystem* currentEventSystem() const;
  // The labels the last layout showed, nearest first.
  const std::vector<ShownLabel>& shownLabels() const { return _shownLabels; }

  void OnPhase(FramePhase phase) override;
  void OnNodeDestroyed(Node& node) override;
  void OnComponentDestroyed(Component& component) override;

 private:
  void LayOutLabels();

  std::vector<Canvas*> _canvases;           // in the order they were enabled
  std::vector<EventSystem*> _eventSystems;  // likewise
  std::vector<LabelObstacle*> _obstacles;   // likewise
  std::vector<ShownLabel> _shownLabels;
};

}  // namespace engine::ui
