#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine::ui {

// A pointer that went down over the element moved; sent wherever the pointer now is. Implemented by
// components; the event system calls every active, enabled one on the node.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& eventData) = 0;
};

}  // namespace engine::ui
