#pragma once

#include "game/characters/customer/states/UnitState.h"

namespace Game::Level::Unit::UnitState {

// A receptionist at its desk, facing the queue, for as long as the reception runs.
class UnitReceptionState : public UnitState {
 public:
  static constexpr float kYaw = -90.0f;
  void Initialize() override;
};

}  // namespace Game::Level::Unit::UnitState
