#pragma once

#include "game/characters/customer/states/UnitWalkState.h"

namespace Game::Level::Unit::UnitState {

// Going home: at the spawn point the customer is removed (ON_REMOVE) and its view goes back to its pool.
class UnitWalkToRemoveState : public UnitWalkState {
 public:
  explicit UnitWalkToRemoveState(const glm::vec3& endPosition) : UnitWalkState(endPosition, nullptr) {}

  void Initialize() override;

 protected:
  void OnReachDistance() override;
};

}  // namespace Game::Level::Unit::UnitState
