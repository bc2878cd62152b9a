#pragma once

#include "game/economy/cash/CashController.h"
#include "game/economy/cash/states/CashFlyToPositionState.h"

namespace Game::Level::Cash::States {

// From the player to a place being paid for, where the note is taken away.
class CashFlyToRemoveState : public CashFlyToPositionState {
 public:
  using CashFlyToPositionState::CashFlyToPositionState;

 protected:
  void OnEnd() override { _cash->FireRemoveCash(); }
};

}  // namespace Game::Level::Cash::States
