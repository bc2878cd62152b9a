#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine::ui {

// A pointer that went down over the element was released, wherever that happens. Implemented by components;
// the event system calls every active, enabled one on the node.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

}  // namespace engine::ui
