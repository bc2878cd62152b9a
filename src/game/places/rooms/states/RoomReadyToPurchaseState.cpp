/*
 * Sells the room: Initialize shows the label, the buy spot and the shell, PlayerOnItem takes the
 * payment in steps, and the step that completes it starts the unlock sequence, whose callback
 * opens the room as available.
 */
#include "game/places/rooms/states/RoomReadyToPurchaseState.h"

#include "engine/scene/Node.h"
#include "game/flow/GameManager.h"
#include "game/places/entity/EntityHudView.h"
#include "game/places/items/ItemController.h"
#include "game/places/rooms/RoomController.h"
#include "game/places/rooms/RoomView.h"
#include "game/places/rooms/states/RoomAvailableState.h"

namespace Game::Level::Room::RoomState {

void RoomReadyToPurchaseState::Initialize() {
  ShowLabel(true);
  RoomView& view = _room->View();
  if (EntityHudView* hud = view.HudView()) hud->ReadyToPuchase();
  ShowMeshes(false);
  HideOutsideWalls();
  ShowSpots(true, false);
  view.HideWallsPurchasedState();
  OnLvlChanged(StoredLvl());
  OfferPurchase<&RoomReadyToPurchaseState::PlayerOnItem>(_room->ItemBuyUpdate());
  Listen<&RoomReadyToPurchaseState::OnLvlChanged>(_gameManager->LEVEL_CHANGED);
}

void RoomReadyToPurchaseState::OnLvlChanged(int lvl) {
  _room->View().UpdateWallsHiddenState(lvl);
}

void RoomReadyToPurchaseState::PlayerOnItem(ItemController* /*item*/) {
  // False while part of the price is still owed, so the sequence below starts only on the step
  // that pays it off.
  if (!PayPurchaseStep()) return;
  // The node belongs to the view, so the pointers passed below do not depend on this state, which
  // the callback replaces.
  engine::Node& room = _room->View().node();
  // Every fourth room (3, 7, 11, ...) is bought without the camera moving to it.
  const bool showRoom = _room->View().Config().Number % 4 != 3;
  CompletePurchase({.Sound = "SFX_Unlock",
                    .Pop = &room,
                    .Camera = showRoom ? &room : nullptr,
                    .ProgressReward = true,
                    .EnterBoughtState = [this] { _room->SwitchToState<RoomAvailableState>(); },
                    .PausePlayer = true});
}

}  // namespace Game::Level::Room::RoomState
