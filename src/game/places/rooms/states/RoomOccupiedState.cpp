/*
 * Runs one stay on the timer's ticks: Initialize copies the stay's length, OnTick counts the copy
 * down, then pays the fee and moves on to the used state, which undoes the dark light and the
 * occupation set here.
 */
#include "game/places/rooms/states/RoomOccupiedState.h"

#include "engine/core/Time.h"
#include "game/flow/GameManager.h"
#include "game/flow/Timer.h"
#include "game/places/rooms/RoomController.h"
#include "game/places/rooms/RoomView.h"
#include "game/places/rooms/states/RoomUsedState.h"

namespace Game::Level::Room::RoomState {

void RoomOccupiedState::Initialize() {
  RoomUpdateState::Initialize();
  _stayDuration = _room->Model().StayDuration;
  _room->View().SetDarkLight(true);
  _room->View().SetOccupation(true);
  Listen<&RoomOccupiedState::OnTick>(_timer->TICK());
}

void RoomOccupiedState::OnTick() {
  // With 1.0 left and ticks of 0.4, the values run 0.6, 0.2, -0.2, so the third tick pays.
  _stayDuration -= engine::Time::deltaTime();
  if (_stayDuration > 0.0f) return;
  RoomModel& model = _room->Model();
  model.Cash += model.StayFee;
  model.SetChanged();
  _gameManager->Model.SavePlaceCash(model.ID, model.Cash);
  _room->SwitchToState<RoomUsedState>();
}

void RoomOccupiedState::UpdateRoomVisual(int visualIndex) {
  RoomUpdateState::UpdateRoomVisual(visualIndex);
  ShowMachinesClean(visualIndex);
}

}  // namespace Game::Level::Room::RoomState
