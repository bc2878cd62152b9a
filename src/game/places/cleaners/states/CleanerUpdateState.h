#pragma once

#include "game/places/cleaners/states/CleanerState.h"

namespace Game {
class ItemController;
}

namespace Game::Level::Cleaner::CleanerState {

// What a hired cleaner's states share, so it can be upgraded whatever it is doing: the spot and the
// label show while the progress allows the next level, and paying it off raises the walking speed (it
// takes effect at the next walk).
class CleanerUpdateState : public CleanerState {
 public:
  void Initialize() override;

 private:
  void CheckIsUpdatable(int progress);
  void PlayerOnItem(ItemController* item);
};

}  // namespace Game::Level::Cleaner::CleanerState
