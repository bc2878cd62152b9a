#pragma once

#include "game/places/elevator/states/ElevatorState.h"

namespace Game::Level::Elevator::ElevatorState {

// An elevator with no gym to lead to (a build of one gym) stays out of sight.
class ElevatorNoHotelSceneState : public ElevatorState {
 public:
  void Initialize() override;
};

}  // namespace Game::Level::Elevator::ElevatorState
