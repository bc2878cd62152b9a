#pragma once

#include "game/characters/player/states/PlayerItemState.h"
#include "game/flow/InventoryType.h"

namespace Game::Level::Player::PlayerState {

// Handing the top item of the carried stack to a cabin: it flies there for the cabin's countdown and
// leaves the carried items at once.
class PlayerPassInventoryState : public PlayerItemState {
 public:
  PlayerPassInventoryState(ItemController* item, InventoryType type) : PlayerItemState(item), _type(type) {}
  void Initialize() override;

 private:
  InventoryType _type;
};

}  // namespace Game::Level::Player::PlayerState
