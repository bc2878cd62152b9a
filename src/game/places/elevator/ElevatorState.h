#pragma once

#include "game/framework/State.h"

namespace Game {
class ElevatorController;
class GameManager;
class Timer;
}  // namespace Game

namespace Game::Level::Elevator::ElevatorState {

// Base of the elevator's states: the elevator, the frame timer and the game manager, injected from the
// elevator's context.
class ElevatorState : public State {
 public:
  const InjectionTable& InjectionPoints() const override;

 protected:
  // The stored player level of this gym.
  int StoredLvl() const;
  // Shows the outside walls at the player level.
  void ShowOutsideWalls(int lvl) const;
  // Shows or hides the label's node.
  void SetLabelShown(bool shown) const;
  void SetMeshesShown(bool shown) const;

  ElevatorController* _elevator = nullptr;
  Timer* _timer = nullptr;
  GameManager* _gameManager = nullptr;
};

}  // namespace Game::Level::Elevator::ElevatorState
