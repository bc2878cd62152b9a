#pragma once

#include "game/characters/player/states/PlayerItemState.h"

namespace Game {
class HudManager;
}

namespace Game::Level::Player::PlayerState {

// On the elevator's spot: the gym list is open until the player picks a gym or closes it (the screen
// then pauses the player).
class PlayerElevatorState : public PlayerItemState {
 public:
  using PlayerItemState::PlayerItemState;
  const InjectionTable& InjectionPoints() const override;
  void Initialize() override;

 protected:
  void OnItemFinished() override {}

 private:
  HudManager* _hudManager = nullptr;
};

}  // namespace Game::Level::Player::PlayerState
