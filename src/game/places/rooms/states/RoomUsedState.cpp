/*
 * Keeps a room closed until its machines are cleaned. Initialize gives each machine its cleaning
 * time, registers it and listens for its finish; OnItemFinished shows that machine clean and, once
 * RoomCleaned finds no time left anywhere, opens the room.
 */
#include "game/places/rooms/states/RoomUsedState.h"

#include "game/flow/GameManager.h"
#include "game/flow/Log.h"
#include "game/places/items/ItemReusableView.h"
#include "game/places/items/ItemRoomController.h"
#include "game/places/rooms/RoomController.h"
#include "game/places/rooms/RoomView.h"
#include "game/places/rooms/states/RoomAvailableState.h"

namespace Game::Level::Room::RoomState {

void RoomUsedState::Initialize() {
  RoomUpdateState::Initialize();
  RoomModel& model = _room->Model();
  // Stored at once, so a visit that ends here can reopen the room in this state; each machine then
  // starts over with the full cleaning time.
  _gameManager->Model.SavePlaceIsUsed(model.ID, 1);
  _room->View().SetDarkLight(false);
  _room->View().SetOccupation(false);
  for (const auto& item : _room->Items()) {
    item->View->SetVisual(false, _visualIndex);
    item->Model().Duration = model.CleaningTime;
    item->Model().DurationNominal = model.CleaningTime;
    item->Model().SetChanged();
    _gameManager->AddItem(item.get());
    Listen<&RoomUsedState::OnItemFinished>(item->ITEM_FINISHED);
  }
  // A room without machines has nothing to clean; waiting for a clean-up that cannot come would close it.
  if (_room->Items().empty()) {
    Log::Warning("Warning. " + model.ID + " has no machines; it is free again at once");
    _room->SwitchToState<RoomAvailableState>();
  }
}

bool RoomUsedState::RoomCleaned() const {
  for (const auto& item : _room->Items())
    if (item->Model().Duration > 0.0f) return false;
  return true;
}

void RoomUsedState::OnItemFinished(ItemController* item) {
  Unlisten<&RoomUsedState::OnItemFinished>(item->ITEM_FINISHED);
  // The event carries the base item type, so the cast is needed to reach the machine's view.
  if (auto* machine = dynamic_cast<ItemRoomController*>(item)) machine->View->SetVisual(true, _visualIndex);
  if (RoomCleaned()) _room->SwitchToState<RoomAvailableState>();
}

void RoomUsedState::UpdateRoomVisual(int visualIndex) {
  RoomUpdateState::UpdateRoomVisual(visualIndex);
  // A look picked halfway must not undo the cleaning: with 0 and 3.5 left, the first machine is
  // redrawn clean and the second used.
  for (const auto& item : _room->Items()) item->View->SetVisual(item->Model().Duration <= 0.0f, visualIndex);
}

}  // namespace Game::Level::Room::RoomState
