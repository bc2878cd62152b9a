#pragma once

#include "game/places/cleaners/states/CleanerState.h"

namespace Game {
class ItemController;
}

namespace Game::Level::Cleaner::CleanerState {

// For hire: the player pays on the spot step by step. Paid off, the cleaner appears with a burst, the
// camera shows it, and it starts work. Hiring gives no progress.
class CleanerReadyToPurchaseState : public CleanerState {
 public:
  void Initialize() override;

 private:
  void PlayerOnItem(ItemController* item);
};

}  // namespace Game::Level::Cleaner::CleanerState
