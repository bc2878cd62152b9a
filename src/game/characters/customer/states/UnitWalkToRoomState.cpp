/*
 * Takes a customer to the room assigned to it in CustomerRoomMap. Initialize looks the room up,
 * starts the walk and announces that the customer has left the line; arrival switches first the
 * customer and then the room, and links the two.
 */
#include "game/characters/customer/states/UnitWalkToRoomState.h"

#include <stdexcept>

#include "engine/scene/Node.h"
#include "game/characters/customer/UnitController.h"
#include "game/characters/customer/states/UnitInRoomState.h"
#include "game/flow/GameManager.h"
#include "game/framework/Inject.h"
#include "game/places/rooms/RoomController.h"
#include "game/places/rooms/RoomView.h"
#include "game/places/rooms/states/RoomOccupiedState.h"

namespace Game::Level::Unit::UnitState {

// The goal is not known until Initialize reads the room, so zero is passed for now.
UnitWalkToRoomState::UnitWalkToRoomState() : UnitWalkState(glm::vec3(0.0f), nullptr) {}

const InjectionTable& UnitWalkToRoomState::InjectionPoints() const {
  static const InjectionTable table = Inject::Points<UnitWalkToRoomState>(
      UnitWalkState::InjectionPoints(), Inject::Private<&UnitWalkToRoomState::_gameManager>());
  return table;
}

void UnitWalkToRoomState::Initialize() {
  auto it = _gameManager->CustomerRoomMap.find(_unit);
  if (it == _gameManager->CustomerRoomMap.end())
    throw std::logic_error("UnitWalkToRoomState: the customer has no room in CustomerRoomMap");
  _room = it->second;
  // Set before the base Initialize, which hands this position to the agent.
  _endPosition = _room->View().CustomerPosition()->position();
  UnitWalkState::Initialize();
  _unit->FireUnitRemoveFromLine();
}

void UnitWalkToRoomState::OnReachDistance() {
  auto inRoom = std::make_unique<UnitInRoomState>();
  UnitInRoomState* state = inRoom.get();
  // Copied to a local because the switch below replaces this state, so _room is not read after it.
  RoomController* room = _room;
  _unit->SwitchToState(std::move(inRoom));
  room->SwitchToState<Room::RoomState::RoomOccupiedState>();
  room->View()._unitInRoomState = state;
}

}  // namespace Game::Level::Unit::UnitState
