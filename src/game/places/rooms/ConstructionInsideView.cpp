/*
 * Registers the interior on top of its ConstructionItemView base and binds the icon names to
 * "_icons".
 */
#include "game/places/rooms/ConstructionInsideView.h"

#include "engine/scene/ComponentRegistry.h"

namespace Game {

void ConstructionInsideView::Register() {
  engine::ComponentRegistry::Instance()
      .Register<ConstructionInsideView>("ConstructionInsideView")
      .Base<ConstructionItemView>()
      .Field("_icons", &ConstructionInsideView::_icons);
}

}  // namespace Game
