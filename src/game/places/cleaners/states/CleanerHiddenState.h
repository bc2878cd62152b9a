#pragma once

#include "game/places/cleaners/states/CleanerState.h"

namespace Game::Level::Cleaner::CleanerState {

// Out of sight (character, label and spot) until its area is bought and the progress reaches its
// target; then it goes on sale.
class CleanerHiddenState : public CleanerState {
 public:
  void Initialize() override;

 private:
  void OnPurchasable();
};

}  // namespace Game::Level::Cleaner::CleanerState
