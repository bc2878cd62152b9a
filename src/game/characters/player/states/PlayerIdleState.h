#pragma once

#include "game/characters/player/states/PlayerFindEntityState.h"

namespace Game {
class ItemController;
}

namespace Game::Level::Player::PlayerState {

// Standing still: the agent is off, and each tick the player starts working an item it stands on, or
// walks once the joystick is held.
class PlayerIdleState : public PlayerFindEntityState {
 public:
  void Initialize() override;

 private:
  void OnIdleTick();
  void FindItem();
  // Enters the state that works the item; false when the item cannot be worked now.
  bool TryWork(ItemController* item);
};

}  // namespace Game::Level::Player::PlayerState
