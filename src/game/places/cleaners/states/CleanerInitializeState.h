#pragma once

#include "game/places/cleaners/states/CleanerState.h"

namespace Game::Level::Cleaner::CleanerState {

// Notes the home point and picks the first state: at work when hired in a bought area, for sale when
// purchasable, hidden otherwise.
class CleanerInitializeState : public CleanerState {
 public:
  void Initialize() override;
};

}  // namespace Game::Level::Cleaner::CleanerState
