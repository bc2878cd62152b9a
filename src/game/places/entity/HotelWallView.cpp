/*
 * Switches off the walls that separate a place from areas already bought. Both methods only ever
 * hide, so repeated calls and the order of the areas make no difference.
 */
#include "game/places/entity/HotelWallView.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/places/areas/AreaController.h"
#include "game/places/items/ConstructionItemView.h"

namespace Game {

void HotelWallView::HideTowardArea(const std::vector<HotelWallView*>& walls, int area) {
  // With area 2, walls marked 1 and 2 go, while those marked 0 and 3 stay.
  for (HotelWallView* wall : walls)
    if (wall->HideOnArea() > 0 && wall->HideOnArea() <= area) wall->node().SetActive(false);
}

void HotelWallView::HideTowardBoughtAreas(const std::vector<HotelWallView*>& walls,
                                          const std::vector<AreaController*>& areas) {
  for (AreaController* area : areas)
    if (area->Model().IsPurchased()) HideTowardArea(walls, area->Number());
}

void HotelWallView::Register() {
  engine::ComponentRegistry::Instance()
      .Register<HotelWallView>("HotelWallView")
      .Field("_hideOnArea", &HotelWallView::_hideOnArea)
      .Field("_walls", &HotelWallView::_walls);
}

}  // namespace Game
