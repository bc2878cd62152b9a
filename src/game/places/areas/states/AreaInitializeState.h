#pragma once

#include "game/places/areas/states/AreaState.h"

namespace Game::Level::Area::AreaState {

// Picks the area's first state: bought, ready to buy at the stored player level, or waiting for it.
class AreaInitializeState : public AreaState {
 public:
  void Initialize() override;
};

}  // namespace Game::Level::Area::AreaState
