/*
 * Walks a customer out: Area becomes -1 once the walk has started, and arrival fires the unit's
 * removal instead of switching it to idle.
 */
#include "game/characters/customer/states/UnitWalkToRemoveState.h"

#include "game/characters/customer/UnitController.h"

namespace Game::Level::Unit::UnitState {

void UnitWalkToRemoveState::Initialize() {
  UnitWalkState::Initialize();
  _unit->Area = -1;
}

void UnitWalkToRemoveState::OnReachDistance() {
  _unit->FireUnitRemove();
}

}  // namespace Game::Level::Unit::UnitState
