#pragma once

#include "game/places/areas/states/AreaState.h"

namespace Game::Level::Area::AreaState {

// The area waits for the player's level. Its label reads the level it needs (shown once the player is
// one level short); stepping on its spot shows the level notice and pauses the player.
class AreaWaitForLevelState : public AreaState {
 public:
  void Initialize() override;

 private:
  void OnLvlChanged(int lvl);
};

}  // namespace Game::Level::Area::AreaState
