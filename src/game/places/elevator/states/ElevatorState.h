#pragma once

#include "game/places/entity/PlaceState.h"

namespace Game {
class ElevatorController;
}  // namespace Game

namespace Game::Level::Elevator::ElevatorState {

// Base of the elevator's states: each reaches the elevator, besides what every place's state has.
class ElevatorState : public PlaceState<ElevatorController> {
 public:
  const InjectionTable& InjectionPoints() const override;

 protected:
  ElevatorController& Place() const override;

  // Shows the outside walls at the player level.
  void ShowOutsideWalls(int lvl) const;

  ElevatorController* _elevator = nullptr;
};

}  // namespace Game::Level::Elevator::ElevatorState
