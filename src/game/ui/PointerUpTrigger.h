#pragma once

#include "engine/ui/IPointerUpHandler.h"
#include "game/framework/BehaviourComponent.h"
#include "game/framework/Event.h"

namespace Game {

// Tells when a pointer pressed on its node (or a child) is released, wherever that happens: a slider
// carries one so its screen can act once the drag ends rather than on every step of it.
class PointerUpTrigger : public BehaviourComponent, public engine::ui::IPointerUpHandler {
 public:
  Event<> ON_POINTER_UP;

  void OnPointerUp(const engine::ui::PointerEventData& eventData) override;

  static void Register();
};

}  // namespace Game
