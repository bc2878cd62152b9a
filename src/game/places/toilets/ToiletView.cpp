/*
 * Prepares a post-workout room's scene objects: Awake gathers the walls under the holder and picks
 * the label's icon, and both hiding methods then work on that gathered list, which is empty before
 * Awake.
 */
#include "game/places/toilets/ToiletView.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/economy/cash/CashPileView.h"
#include "game/places/entity/ActiveComponents.h"
#include "game/places/entity/EntityHudView.h"
#include "game/places/entity/HotelWallView.h"
#include "game/places/entity/PlaceIcons.h"
#include "game/places/entity/RouteView.h"
#include "game/places/items/ConstructionItemView.h"
#include "game/places/items/ItemAimView.h"
#include "game/places/items/ItemView.h"

namespace Game {

void ToiletView::Awake() {
  PlaceWithWallsView::Awake();
  _hidingWalls = ActiveComponents<HotelWallView>(_wallsPurchasedHolder);
  // The first cabin's type stands for the whole room; without cabins the icon is left alone.
  if (HudView() != nullptr && !_items.empty())
    HudView()->SetIcon(PlaceIcons::ForPostWorkoutRoom(_items.front()->PostWorkoutRoomType()));
}

void ToiletView::HideConnectingWalls(int area) {
  HotelWallView::HideTowardArea(_hidingWalls, area);
}

void ToiletView::HideWallsTowardBoughtAreas(const std::vector<AreaController*>& areas) {
  HotelWallView::HideTowardBoughtAreas(_hidingWalls, areas);
}

void ToiletView::Register() {
  auto type = engine::ComponentRegistry::Instance().Register<ToiletView>("ToiletView");
  // Adds the base view's fields to the same registration, ahead of the ones declared here.
  PlaceWithCashPileView::BindFields(type);
  type.Field("_config", &ToiletView::_config)
      .Field("_items", &ToiletView::_items)
      .Field("_line", &ToiletView::_line)
      .Field("_wallsPurchasedHolder", &ToiletView::_wallsPurchasedHolder);
}

}  // namespace Game
