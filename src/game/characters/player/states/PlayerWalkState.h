#pragma once

#include "game/characters/player/states/PlayerFindEntityState.h"

namespace Game::Level::Player::PlayerState {

// Walking under the joystick: the player turns toward the knob's direction as seen through the camera
// rig and walks along its facing, slower the more it still has to turn (not at all from 90 degrees).
class PlayerWalkState : public PlayerFindEntityState {
 public:
  void Initialize() override;

 private:
  void OnWalkTick();

  float _walkSpeed = 0.0f;
  float _rotateSpeed = 0.0f;
};

}  // namespace Game::Level::Player::PlayerState
