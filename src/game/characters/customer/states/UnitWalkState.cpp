/*
 * Walks a character to a point and then leaves it idle. Initialize enables the agent and sets its
 * destination, each tick compares the position with Goal, and arrival calls OnReachDistance, which
 * subclasses override to end the walk differently.
 */
#include "game/characters/customer/states/UnitWalkState.h"

#include "engine/core/Engine.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenManager.h"
#include "game/characters/customer/UnitController.h"
#include "game/characters/customer/states/UnitIdleState.h"
#include "game/characters/unit/UnitView.h"
#include "game/flow/Timer.h"

namespace Game::Level::Unit::UnitState {

UnitWalkState::UnitWalkState(const glm::vec3& endPosition, engine::Node* target)
    : _endPosition(endPosition), _posTransform(target) {}

void UnitWalkState::Initialize() {
  View().Walk();
  if (engine::NavMeshAgent* agent = View().NavMeshAgent()) {
    agent->SetEnabled(true);
    agent->SetDestination(_endPosition);
  }
  Listen<&UnitWalkState::OnWalkTick>(_timer->TICK());
}

// Height is left out: 0.03 off in x and 0.03 in z is about 0.042, within 0.05, whatever the
// difference in y.
bool UnitWalkState::HasArrived(const glm::vec3& position, const glm::vec3& goal) {
  const glm::vec2 across(position.x - goal.x, position.z - goal.z);
  return glm::length(across) <= kArriveDistance;
}

glm::vec3 UnitWalkState::Goal() const {
  engine::NavMeshAgent* agent = View().NavMeshAgent();
  // Until the agent is active and has a path, its destination is not used and the requested point
  // counts as the goal.
  if (agent != nullptr && agent->isActiveAndEnabled() && agent->hasPath()) return agent->destination();
  return _endPosition;
}

void UnitWalkState::OnWalkTick() {
  if (HasArrived(View().node().position(), Goal())) OnReachDistance();
}

void UnitWalkState::OnReachDistance() {
  // The tween service carries the turn, so idle begins without waiting for it.
  if (_posTransform != nullptr)
    engine::Engine::Current().Service<engine::TweenManager>().Rotate(View().node(), _posTransform->rotation(),
                                                                     kTurnDuration);
  _unit->SwitchToState<UnitIdleState>();
}

}  // namespace Game::Level::Unit::UnitState
