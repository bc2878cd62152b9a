#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine::ui {

// A pointer went down over the element (or a child without a handler of its own). Implemented by components;
// the event system calls every active, enabled one on the node.
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

}  // namespace engine::ui
