/*
 * Reads the model and the stored progress once and hands the room straight on to one of four
 * states. A bought room in an area that is not bought fails the first test and is judged like an
 * unbought one.
 */
#include "game/places/rooms/states/RoomInitializeState.h"

#include "game/flow/GameManager.h"
#include "game/places/rooms/RoomController.h"
#include "game/places/rooms/RoomView.h"
#include "game/places/rooms/states/RoomAvailableState.h"
#include "game/places/rooms/states/RoomHiddenState.h"
#include "game/places/rooms/states/RoomReadyToPurchaseState.h"
#include "game/places/rooms/states/RoomUsedState.h"

namespace Game::Level::Room::RoomState {

void RoomInitializeState::Initialize() {
  RoomModel& model = _room->Model();
  if (model.IsPurchased() && IsAreaBought(model.Area)) {
    // RoomUsedState reads the first machine's looks on entering, so the machines are set up before
    // the switch.
    _room->View().UpdateMachineVersion(model.VisualIndex, model.Lvl);
    if (_gameManager->Model.LoadPlaceIsUsed(model.ID))
      _room->SwitchToState<RoomUsedState>();
    else
      _room->SwitchToState<RoomAvailableState>();
  } else if (IsPurchasable(StoredProgress())) {
    _room->SwitchToState<RoomReadyToPurchaseState>();
  } else {
    _room->SwitchToState<RoomHiddenState>();
  }
}

}  // namespace Game::Level::Room::RoomState
