#pragma once

#include "game/places/cleaners/states/CleanerUpdateState.h"

namespace Game {
class ItemController;
}

namespace Game::Level::Cleaner::CleanerState {

// Cleaning a machine at the plain pace of its countdown (the player is five times as fast); once it is
// clean the room hears of it and the cleaner walks home.
class CleanerCleaningState : public CleanerUpdateState {
 public:
  explicit CleanerCleaningState(ItemController* item) : _item(item) {}

  void Initialize() override;

  ItemController* Item() const { return _item; }

 private:
  void OnCleaningTick();

  ItemController* _item;
};

}  // namespace Game::Level::Cleaner::CleanerState
