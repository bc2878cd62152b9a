/*
 * Blanks everything a room could show, then waits on two separate triggers: OnPurchasable swaps in
 * the for-sale state, while AREA_PURCHASED and LEVEL_CHANGED both end in OnLvlChanged, which draws
 * the shell only if the area is bought.
 */
#include "game/places/rooms/states/RoomHiddenState.h"

#include "engine/scene/Node.h"
#include "game/flow/GameManager.h"
#include "game/places/entity/AreaPurchase.h"
#include "game/places/rooms/RoomController.h"
#include "game/places/rooms/RoomView.h"
#include "game/places/rooms/states/RoomReadyToPurchaseState.h"

namespace Game::Level::Room::RoomState {

void RoomHiddenState::Initialize() {
  RoomView& view = _room->View();
  ShowLabel(false);
  ShowMeshes(false);
  HideOutsideWalls();
  ShowSpots(false, false);
  view.HideWallsPurchasedState();
  view.HideWallsHiddenState();
  // Must follow the two hide calls, or they would wipe the shell again; it covers an area bought
  // and a level reached before this state began, for which no event comes.
  OnLvlChanged(StoredLvl());
  WaitUntilPurchasable<&RoomHiddenState::OnPurchasable>();
  Listen<&RoomHiddenState::OnAreaPurchased>(_gameManager->AREA_PURCHASED);
  Listen<&RoomHiddenState::OnLvlChanged>(_gameManager->LEVEL_CHANGED);
}

void RoomHiddenState::OnLvlChanged(int lvl) {
  if (IsAreaBought(_room->Model().Area)) _room->View().UpdateWallsHiddenState(lvl);
}

void RoomHiddenState::OnPurchasable() {
  _room->SwitchToState<RoomReadyToPurchaseState>();
}

// Still hidden once its area is bought, the room shows its shell; once for sale, the new state draws it.
void RoomHiddenState::OnAreaPurchased(AreaController* area) {
  if (AreaPurchase::Is(area, _room->Model().Area) && _room->CurrentState() == this) OnLvlChanged(StoredLvl());
}

}  // namespace Game::Level::Room::RoomState
