#pragma once

#include "game/places/elevator/states/ElevatorState.h"

namespace Game {
class AreaController;
}

namespace Game::Level::Elevator::ElevatorState {

// Out of sight until its area is bought.
class ElevatorHiddenState : public ElevatorState {
 public:
  void Initialize() override;

 private:
  void OnAreaPurchased(AreaController* area);

  AreaController* _area = nullptr;
};

}  // namespace Game::Level::Elevator::ElevatorState
