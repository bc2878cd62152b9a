/*
 * Runs a machine's cleaning countdown while the cleaner works at it, then reports the machine
 * finished and sends the cleaner home.
 */
#include "game/places/cleaners/states/CleanerCleaningState.h"

#include <memory>

#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/characters/unit/CleanerUnitView.h"
#include "game/flow/Timer.h"
#include "game/places/cleaners/CleanerController.h"
#include "game/places/cleaners/states/CleanerWalkHomeState.h"
#include "game/places/items/ItemController.h"

namespace Game::Level::Cleaner::CleanerState {

void CleanerCleaningState::Initialize() {
  CleanerUpdateState::Initialize();
  Unit::CleanerUnitView& unit = _cleaner->UnitView();
  // The cleaner stays put while cleaning, so its agent, if there is one, stops steering it.
  if (engine::NavMeshAgent* agent = unit.NavMeshAgent()) agent->SetEnabled(false);
  unit.Clean(&_item->node());
  Listen<&CleanerCleaningState::OnCleaningTick>(_timer->TICK());
}

void CleanerCleaningState::OnCleaningTick() {
  ItemModel& model = _item->Model();
  // With 0.03 s left and ticks of 0.02 s, the first leaves 0.01 and the second passes zero and
  // finishes.
  model.Duration -= engine::Time::deltaTime();
  model.SetChanged();
  if (model.Duration > 0.0f) return;
  _item->FireItemFinished();
  _cleaner->SwitchToState(std::make_unique<CleanerWalkHomeState>(_cleaner->InitialPosition));
}

}  // namespace Game::Level::Cleaner::CleanerState
