#pragma once

#include "game/places/cleaners/states/CleanerWalkState.h"

namespace Game {
class ItemController;
}

namespace Game::Level::Cleaner::CleanerState {

// On the way to a used machine it has taken out of the registry; there it starts cleaning.
class CleanerWalkToItemState : public CleanerWalkState {
 public:
  explicit CleanerWalkToItemState(ItemController* item);

  ItemController* Item() const { return _item; }

 protected:
  void OnReachDistance() override;

 private:
  ItemController* _item;
};

}  // namespace Game::Level::Cleaner::CleanerState
