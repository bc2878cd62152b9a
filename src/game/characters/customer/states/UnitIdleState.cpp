/*
 * Switches the character's navigation agent off, if it has one, before putting the view into its
 * idle pose.
 */
#include "game/characters/customer/states/UnitIdleState.h"

#include "engine/nav/NavMeshAgent.h"
#include "game/characters/unit/UnitView.h"

namespace Game::Level::Unit::UnitState {

void UnitIdleState::Initialize() {
  if (engine::NavMeshAgent* agent = View().NavMeshAgent()) agent->SetEnabled(false);
  View().Idle();
}

}  // namespace Game::Level::Unit::UnitState
