/*
 * Gathers an area's floors and walls from the holder nodes set in the scene, then hides them or
 * shows them for a given level. Floors and permanent walls go through Constructions, while hiding
 * walls are handled one by one through the meshes of each HotelWallView.
 */
#include "game/places/areas/AreaView.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/places/entity/ActiveComponents.h"
#include "game/places/entity/Constructions.h"
#include "game/places/entity/EntityHudView.h"
#include "game/places/entity/HotelWallView.h"
#include "game/places/items/ConstructionItemView.h"
#include "game/places/items/ItemView.h"

namespace Game {

// Until this has run the three lists are empty, so a hide or update call would reach nothing.
void AreaView::Awake() {
  _floorViews = Constructions::CollectBelow(_floorsHolder);
  _permanentWallsViews = Constructions::CollectBelow(_permanentWallsHolder);
  _hidingWallsViews = ActiveComponents<HotelWallView>(_hidingWallsHolder);
}

void AreaView::HideFloors() {
  Constructions::HideAll(_floorViews);
}

void AreaView::HideHidingWalls() {
  for (HotelWallView* wall : _hidingWallsViews)
    if (wall->Walls() != nullptr) wall->Walls()->HideAllMeshes();
}

void AreaView::HidePermanentWalls() {
  Constructions::HideAll(_permanentWallsViews);
}

void AreaView::UpdateFloors(int lvl) {
  Constructions::ShowLvl(_floorViews, lvl);
}

void AreaView::UpdateHidingWalls(int lvl) {
  for (HotelWallView* wall : _hidingWallsViews)
    if (wall->Walls() != nullptr) wall->Walls()->MeshesVisibilityLvl(lvl);
}

void AreaView::UpdatePermanentWalls(int lvl) {
  Constructions::ShowLvl(_permanentWallsViews, lvl);
}

void AreaView::Register() {
  auto type = engine::ComponentRegistry::Instance().Register<AreaView>("AreaView");
  // Binds the inherited fields to the same type, so the scene can fill them along with the area's
  // own.
  EntityWithHudView::BindFields(type);
  type.Field("_itemBuyUpdateView", &AreaView::_itemBuyUpdateView)
      .Field("_floorsHolder", &AreaView::_floorsHolder)
      .Field("_hidingWallsHolder", &AreaView::_hidingWallsHolder)
      .Field("_permanentWallsHolder", &AreaView::_permanentWallsHolder)
      .Field("_config", &AreaView::_config);
}

}  // namespace Game
