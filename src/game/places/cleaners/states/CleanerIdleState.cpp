/*
 * Stands the cleaner still at home and starts the search for a machine to clean.
 */
#include "game/places/cleaners/states/CleanerIdleState.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/Node.h"
#include "game/characters/unit/CleanerUnitView.h"
#include "game/places/cleaners/CleanerController.h"

namespace Game::Level::Cleaner::CleanerState {

void CleanerIdleState::Initialize() {
  CleanerUpdateState::Initialize();
  Unit::CleanerUnitView& unit = _cleaner->UnitView();
  // Half a turn about the vertical axis, whatever way the walk home left it facing.
  unit.node().SetRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
  unit.Unhide();
  if (engine::NavMeshAgent* agent = unit.NavMeshAgent()) agent->SetEnabled(false);
  unit.Idle();
  // Last, since a machine already waiting switches the state at once.
  StartLookingForWork();
}

}  // namespace Game::Level::Cleaner::CleanerState
