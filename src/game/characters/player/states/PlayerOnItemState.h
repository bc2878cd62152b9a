#pragma once

#include "game/characters/player/states/PlayerItemState.h"

namespace Game::Level::Player::PlayerState {

// Standing on a purchase or upgrade spot: every tick tells the spot, whose place spends the player's
// cash on it. The place ends this state (it pauses the player) when the purchase completes.
class PlayerOnItemState : public PlayerItemState {
 public:
  using PlayerItemState::PlayerItemState;
  void Initialize() override;

 protected:
  void PlayerOnItem() override;
  void OnItemFinished() override {}
};

}  // namespace Game::Level::Player::PlayerState
