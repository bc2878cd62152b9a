#pragma once

#include "game/places/elevator/states/ElevatorState.h"

namespace Game::Level::Elevator::ElevatorState {

// Picks the elevator's first state: no gym to lead to, bought, waiting in a bought area, or hidden.
class ElevatorInitializeState : public ElevatorState {
 public:
  void Initialize() override;
};

}  // namespace Game::Level::Elevator::ElevatorState
