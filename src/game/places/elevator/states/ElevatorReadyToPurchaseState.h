#pragma once

#include "game/places/elevator/states/ElevatorState.h"

namespace Game {
class ItemController;
}  // namespace Game

namespace Game::Level::Elevator::ElevatorState {

// The elevator can be bought: each tick on its spot pays one step. Paid off, it bursts, tells the
// overlay (ELEVATOR_PURCHASED), opens for business and pauses the player; it plays no sound of its own.
class ElevatorReadyToPurchaseState : public ElevatorState {
 public:
  void Initialize() override;

 private:
  void OnLvlChanged(int lvl);
  void OnPlayerOnItem(ItemController* item);
};

}  // namespace Game::Level::Elevator::ElevatorState
