#pragma once

#include "game/characters/player/states/PlayerFindEntityState.h"

namespace Game::Level::Player::PlayerState {

// Standing still: the agent is off, and each tick the player starts working an item it stands on, or
// walks once the joystick is held.
class PlayerIdleState : public PlayerFindEntityState {
 public:
  void Initialize() override;
  void Dispose() override;

 private:
  void OnIdleTick();
  void FindItem();
};

}  // namespace Game::Level::Player::PlayerState
