#pragma once

#include "game/places/cleaners/states/CleanerUpdateState.h"

namespace Game::Level::Cleaner::CleanerState {

// At home, facing the gym, waiting for a used machine of its area.
class CleanerIdleState : public CleanerUpdateState {
 public:
  void Initialize() override;
};

}  // namespace Game::Level::Cleaner::CleanerState
