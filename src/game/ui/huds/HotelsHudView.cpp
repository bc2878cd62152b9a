/*
 * Registers the hotel list's close button, container and slot prefab by name, the three references
 * that its mediator needs to build the list.
 */
#include "game/ui/huds/HotelsHudView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"

namespace Game {

void HotelsHudView::Register() {
  engine::ComponentRegistry::Instance()
      .Register<HotelsHudView>("HotelsHudView")
      .Field("_closeButton", &HotelsHudView::_closeButton)
      .Field("_container", &HotelsHudView::_container)
      .Field("_hotelSlotPrefab", &HotelsHudView::_hotelSlotPrefab);
}

}  // namespace Game
