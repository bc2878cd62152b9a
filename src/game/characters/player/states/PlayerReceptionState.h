#pragma once

#include "game/characters/player/states/PlayerItemState.h"

namespace Game::Level::Player::PlayerState {

// Checking a customer in at the desk, facing across it.
class PlayerReceptionState : public PlayerItemState {
 public:
  using PlayerItemState::PlayerItemState;
  void Initialize() override;
};

}  // namespace Game::Level::Player::PlayerState
