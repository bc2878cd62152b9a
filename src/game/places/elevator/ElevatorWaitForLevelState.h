#pragma once

#include "game/places/elevator/ElevatorState.h"

namespace Game {
class ItemController;
}

namespace Game::Level::Elevator::ElevatorState {

// Shown and locked until the player reaches the gym's highest level; its spot shows the level notice.
class ElevatorWaitForLevelState : public ElevatorState {
 public:
  void Initialize() override;
  void Dispose() override;

 private:
  void OnLvlChanged(int lvl);
  void OnPlayerOnItem(ItemController* item);
};

}  // namespace Game::Level::Elevator::ElevatorState
