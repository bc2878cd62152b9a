/*
 * Entering this state stores the room as not used, marks it available, turns the dark light off
 * and draws the machines clean.
 */
#include "game/places/rooms/states/RoomAvailableState.h"

#include "game/flow/GameManager.h"
#include "game/places/rooms/RoomController.h"
#include "game/places/rooms/RoomView.h"

namespace Game::Level::Room::RoomState {

void RoomAvailableState::Initialize() {
  // The base goes first because it sets _visualIndex, which the machine drawing below reads.
  RoomUpdateState::Initialize();
  _gameManager->Model.SavePlaceIsUsed(_room->Model().ID, 0);
  _room->IsAvailable = true;
  _room->View().SetDarkLight(false);
  ShowMachinesClean(_visualIndex);
}

void RoomAvailableState::UpdateRoomVisual(int visualIndex) {
  RoomUpdateState::UpdateRoomVisual(visualIndex);
  ShowMachinesClean(visualIndex);
}

}  // namespace Game::Level::Room::RoomState
