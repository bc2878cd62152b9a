/*
 * Switches the agent off so that navigation does not move the receptionist, then starts the
 * reception pose and sets a fixed yaw.
 */
#include "game/characters/customer/states/UnitReceptionState.h"

#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/Node.h"
#include "game/characters/unit/UnitView.h"

namespace Game::Level::Unit::UnitState {

void UnitReceptionState::Initialize() {
  if (engine::NavMeshAgent* agent = View().NavMeshAgent()) agent->SetEnabled(false);
  View().Reception();
  View().node().SetEulerAngles(glm::vec3(0.0f, kYaw, 0.0f));
}

}  // namespace Game::Level::Unit::UnitState
