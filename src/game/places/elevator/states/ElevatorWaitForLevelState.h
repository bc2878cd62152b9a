#pragma once

#include "game/places/elevator/states/ElevatorState.h"

namespace Game::Level::Elevator::ElevatorState {

// Shown and locked until the player reaches the gym's highest level; its spot shows the level notice.
class ElevatorWaitForLevelState : public ElevatorState {
 public:
  void Initialize() override;

 private:
  void OnLvlChanged(int lvl);
};

}  // namespace Game::Level::Elevator::ElevatorState
