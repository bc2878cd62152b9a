#pragma once

#include "game/places/elevator/states/ElevatorState.h"

namespace Game::Level::Elevator::ElevatorState {

// Bought: the gym-list spot is live, and once a second the doors open while the player is near. The spot
// stays registered until the gym ends.
class ElevatorPurchasedState : public ElevatorState {
 public:
  void Initialize() override;

  static constexpr float _openDoorDistance = 5.0f;

 private:
  void OnLvlChanged(int lvl);
  void OnOneSecondTick();
};

}  // namespace Game::Level::Elevator::ElevatorState
