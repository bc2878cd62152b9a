#pragma once

#include "game/characters/customer/states/UnitWalkState.h"

namespace Game {
class GameManager;
class RoomController;
}  // namespace Game

namespace Game::Level::Unit::UnitState {

// Checked in: walks to the customer's place in the room the desk reserved, and starts the workout there.
class UnitWalkToRoomState : public UnitWalkState {
 public:
  UnitWalkToRoomState();

  const InjectionTable& InjectionPoints() const override;
  void Initialize() override;

 protected:
  void OnReachDistance() override;

 private:
  GameManager* _gameManager = nullptr;
  RoomController* _room = nullptr;
};

}  // namespace Game::Level::Unit::UnitState
