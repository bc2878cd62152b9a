/*
 * Turns the engine's pointer-up callback into the ON_POINTER_UP event, whose listeners learn of
 * the release without the pointer data.
 */
#include "game/ui/PointerUpTrigger.h"

#include "engine/scene/ComponentRegistry.h"

namespace Game {

void PointerUpTrigger::OnPointerUp(const engine::ui::PointerEventData& /*eventData*/) {
  ON_POINTER_UP.Invoke();
}

void PointerUpTrigger::Register() {
  engine::ComponentRegistry::Instance().Register<PointerUpTrigger>("PointerUpTrigger");
}

}  // namespace Game
