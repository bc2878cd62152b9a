#pragma once

#include "game/characters/player/states/PlayerItemState.h"

namespace Game::Level::Player::PlayerState {

// Cleaning a used machine, turned the way the machine faces.
class PlayerCleaningState : public PlayerItemState {
 public:
  using PlayerItemState::PlayerItemState;
  void Initialize() override;
};

}  // namespace Game::Level::Player::PlayerState
