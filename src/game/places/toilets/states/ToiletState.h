#pragma once

#include "game/framework/State.h"

namespace Game {
class GameManager;
class Timer;
class ToiletController;
}  // namespace Game

namespace Game::Level::Toilet::ToiletState {

// Base of a post-workout room's states: each reaches its room, the clock and the game manager.
class ToiletState : public State {
 public:
  const InjectionTable& InjectionPoints() const override;

 protected:
  // Shows or hides the room's price label.
  void ShowHud(bool shown) const;
  // Shows or hides the cabins and the furniture.
  void ShowMeshes(bool shown) const;
  // The stored player level of this gym.
  int StoredLvl() const;

  ToiletController* _toilet = nullptr;
  Timer* _timer = nullptr;
  GameManager* _gameManager = nullptr;
};

}  // namespace Game::Level::Toilet::ToiletState
