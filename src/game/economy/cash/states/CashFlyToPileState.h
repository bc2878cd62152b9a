#pragma once

#include "game/economy/cash/CashController.h"
#include "game/economy/cash/states/CashFlyToPositionState.h"

namespace Game::Level::Cash::States {

// Into a slot of a pile, where the note then lies.
class CashFlyToPileState : public CashFlyToPositionState {
 public:
  using CashFlyToPositionState::CashFlyToPositionState;

 protected:
  void OnEnd() override { _cash->Idle(); }
};

}  // namespace Game::Level::Cash::States
