/*
 * Ties the generic place state to a workout room: the injected _room is what Place() hands to the
 * shared base code, and the helpers switch the parts of the view that differ between unbought and
 * bought rooms.
 */
#include "game/places/rooms/states/RoomState.h"

#include "game/economy/cash/CashPileView.h"
#include "game/framework/Inject.h"
#include "game/places/items/ConstructionItemView.h"
#include "game/places/items/ItemView.h"
#include "game/places/rooms/RoomController.h"
#include "game/places/rooms/RoomView.h"

namespace Game::Level::Room::RoomState {

const InjectionTable& RoomState::InjectionPoints() const {
  // Built once, on first use, with the base's points included; without them the fields injected
  // for PlaceState would be left out.
  static const InjectionTable table =
      Inject::Points<RoomState>(PlaceState::InjectionPoints(), Inject::Protected<&RoomState::_room>());
  return table;
}

RoomController& RoomState::Place() const {
  return *_room;
}

void RoomState::HideOutsideWalls() const {
  if (ConstructionItemView* walls = _room->View().OutsideWalls()) walls->HideAllMeshes();
}

void RoomState::ShowSpots(bool buyUpdate, bool cashPile) const {
  RoomView& view = _room->View();
  // Either view may be absent and is then skipped.
  if (ItemView* spot = view.ItemBuyUpdateView()) spot->node().SetActive(buyUpdate);
  if (CashPileView* pile = view.CashPileView()) pile->node().SetActive(cashPile);
}

}  // namespace Game::Level::Room::RoomState
