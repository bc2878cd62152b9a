/*
 * Walks the cleaner home while it keeps looking for work, and goes idle on arrival.
 */
#include "game/places/cleaners/states/CleanerWalkHomeState.h"

#include <memory>

#include "game/places/cleaners/CleanerController.h"
#include "game/places/cleaners/states/CleanerIdleState.h"

namespace Game::Level::Cleaner::CleanerState {

void CleanerWalkHomeState::Initialize() {
  CleanerWalkState::Initialize();
  // Comes last because it looks at once and may switch state; walk setup after that would
  // overwrite the new walk's destination.
  StartLookingForWork();
}

void CleanerWalkHomeState::OnReachDistance() {
  _cleaner->SwitchToState(std::make_unique<CleanerIdleState>());
}

}  // namespace Game::Level::Cleaner::CleanerState
