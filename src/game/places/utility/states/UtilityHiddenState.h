#pragma once

#include "game/places/utility/states/UtilityState.h"

namespace Game::Level::Utility::UtilityState {

// Not there yet: only the shell shows, drawn by the player's level. The station appears, without payment,
// once its area is bought and the progress has reached its target, whichever comes last.
class UtilityHiddenState : public UtilityState {
 public:
  void Initialize() override;

 private:
  void OnLvlChanged(int lvl);
  void OnPurchasable();
};

}  // namespace Game::Level::Utility::UtilityState
