#pragma once

#include "game/places/utility/states/UtilityState.h"

namespace Game::Level::Utility::UtilityState {

// Decides at level start whether the station is already there.
class UtilityInitializeState : public UtilityState {
 public:
  void Initialize() override;
};

}  // namespace Game::Level::Utility::UtilityState
