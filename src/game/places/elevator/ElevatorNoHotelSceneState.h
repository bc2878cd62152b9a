#pragma once

#include "game/places/elevator/ElevatorState.h"

namespace Game::Level::Elevator::ElevatorState {

// The last gym's elevator leads nowhere: it stays out of sight.
class ElevatorNoHotelSceneState : public ElevatorState {
 public:
  void Initialize() override;
};

}  // namespace Game::Level::Elevator::ElevatorState
