#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine::ui {

// A pointer went down and came up again over the element. Implemented by components; the event system calls
// every active, enabled one on the node.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

}  // namespace engine::ui
