#include "game/places/entity/HotelWallView.h"

#include "engine/ComponentRegistry.h"
#include "game/places/items/ConstructionItemView.h"

namespace Game {

void HotelWallView::Register() {
  engine::ComponentRegistry::Instance()
      .Register<HotelWallView>("HotelWallView")
      .Field("_hideOnArea", &HotelWallView::_hideOnArea)
      .Field("_walls", &HotelWallView::_walls);
}

}  // namespace Game
