/*
 * Drives a walk from start to arrival: Initialize starts the clip and the agent, and a check on
 * the timer's tick compares the cleaner's position with Goal. On arrival it calls OnReachDistance,
 * where the derived state picks what comes next.
 */
#include "game/places/cleaners/states/CleanerWalkState.h"

#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/Node.h"
#include "game/characters/unit/CleanerUnitView.h"
#include "game/flow/Timer.h"
#include "game/places/cleaners/CleanerController.h"

namespace Game::Level::Cleaner::CleanerState {

void CleanerWalkState::Initialize() {
  CleanerUpdateState::Initialize();
  Unit::CleanerUnitView& unit = _cleaner->UnitView();
  unit.Walk();
  // Speed 5 plays the clip at 5 / 2.5 = 2 times its normal rate.
  if (engine::Animator* animator = unit.Animator())
    animator->speed = _cleaner->Model().Speed / kWalkClipGroundSpeed;
  if (engine::NavMeshAgent* agent = unit.NavMeshAgent()) {
    agent->SetEnabled(true);
    agent->speed = _cleaner->Model().Speed;
    agent->SetDestination(_endPosition);
  }
  Listen<&CleanerWalkState::OnWalkTick>(_timer->TICK());
}

void CleanerWalkState::Dispose() {
  CleanerUpdateState::Dispose();
  // The animator outlives this state, so its rate goes back to 1; otherwise later clips would keep
  // the walk's rate.
  if (engine::Animator* animator = _cleaner->UnitView().Animator()) animator->speed = 1.0f;
}

// Without an enabled agent that has a path, the requested point itself is the goal.
glm::vec3 CleanerWalkState::Goal() const {
  const engine::NavMeshAgent* agent = _cleaner->UnitView().NavMeshAgent();
  if (agent != nullptr && agent->isActiveAndEnabled() && agent->hasPath()) return agent->destination();
  return _endPosition;
}

// Measured across the floor: the agent stands on the mesh, whose height may differ a little from the
// point's.
void CleanerWalkState::OnWalkTick() {
  const glm::vec3 here = _cleaner->UnitView().node().position();
  const glm::vec3 goal = Goal();
  // Offsets of 0.03 and 0.03 measure about 0.042 and count as arrival; 0.04 and 0.04 measure about
  // 0.057 and do not.
  if (glm::length(glm::vec2(here.x - goal.x, here.z - goal.z)) <= kArriveDistance) OnReachDistance();
}

}  // namespace Game::Level::Cleaner::CleanerState
