/*
 * Registers the ring template, the parent node and the two colours; WorkSpotRingModule refuses to
 * start with a view that lacks the template or the parent.
 */
#include "game/places/items/WorkSpotRingModuleView.h"

#include "engine/scene/ComponentRegistry.h"

namespace Game {

void WorkSpotRingModuleView::Register() {
  engine::ComponentRegistry::Instance()
      .Register<WorkSpotRingModuleView>("WorkSpotRingModuleView")
      .Field("_ring", &WorkSpotRingModuleView::_ring)
      .Field("_content", &WorkSpotRingModuleView::_content)
      .Field("_waitingColor", &WorkSpotRingModuleView::_waitingColor)
      .Field("_workedColor", &WorkSpotRingModuleView::_workedColor);
}

}  // namespace Game
