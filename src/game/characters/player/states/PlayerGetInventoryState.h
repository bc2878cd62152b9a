#pragma once

#include "game/characters/player/states/PlayerItemState.h"

namespace Game::Level::Player::PlayerState {

// Taking a towel from a utility station's pile: the towel flies onto the top of the carried stack for
// the pile's countdown; the station adds it to the carried items when the countdown ends.
class PlayerGetInventoryState : public PlayerItemState {
 public:
  using PlayerItemState::PlayerItemState;
  void Initialize() override;
};

}  // namespace Game::Level::Player::PlayerState
