#pragma once

#include "game/characters/player/states/PlayerItemState.h"
#include "game/kinds/InventoryType.h"

namespace Game::Level::Player::PlayerState {

// Handing the top item of the carried stack to a cabin: it flies there for the cabin's countdown and
// leaves the carried items at once. A hand-over cut short (the player walks off, the gym changes, the
// game quits) puts the item back onto the stack and saves it, so no towel is lost in between.
class PlayerPassInventoryState : public PlayerItemState {
 public:
  PlayerPassInventoryState(ItemController* item, InventoryType type) : PlayerItemState(item), _type(type) {}
  void Initialize() override;
  void Dispose() override;

 protected:
  void OnItemFinished() override;

 private:
  // Out of the carried items, or back onto them; each saves and redraws the stack.
  void TakeFromStack();
  void PutBackOnStack();

  InventoryType _type;
  bool _taken = false;
  bool _handedOver = false;
};

}  // namespace Game::Level::Player::PlayerState
