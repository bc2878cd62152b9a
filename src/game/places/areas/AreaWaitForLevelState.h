#pragma once

#include "game/places/areas/AreaState.h"

namespace Game {
class ItemController;
}

namespace Game::Level::Area::AreaState {

// The area waits for the player's level. Its label reads the level it needs (shown once the player is
// one level short); stepping on its spot shows the level notice and pauses the player.
class AreaWaitForLevelState : public AreaState {
 public:
  void Initialize() override;
  void Dispose() override;

 private:
  void OnLvlChanged(int lvl);
  void OnPlayerOnItem(ItemController* item);
};

}  // namespace Game::Level::Area::AreaState
