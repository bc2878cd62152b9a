#pragma once

#include "game/characters/customer/states/UnitState.h"

namespace Game::Level::Unit::UnitState {

// Standing still in a queue place: the agent is off, so the crowd does not push the queue apart.
class UnitIdleState : public UnitState {
 public:
  void Initialize() override;
};

}  // namespace Game::Level::Unit::UnitState
