#pragma once

#include "game/economy/cash/states/CashState.h"

namespace Game::Level::Cash::States {

// The note lies still on its pile.
class CashIdleState : public CashState {
 public:
  void Initialize() override {}
};

}  // namespace Game::Level::Cash::States
