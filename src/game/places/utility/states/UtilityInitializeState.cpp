/*
 * Chooses between the stocked and the hidden state from the stored progress. The hidden state
 * waits for later changes, so a station that may already appear has to be caught here.
 */
#include "game/places/utility/states/UtilityInitializeState.h"

#include <memory>

#include "game/flow/GameManager.h"
#include "game/places/utility/UtilityController.h"
#include "game/places/utility/states/UtilityHiddenState.h"
#include "game/places/utility/states/UtilityPurchasedState.h"

namespace Game::Level::Utility::UtilityState {

void UtilityInitializeState::Initialize() {
  if (IsPurchasable(StoredProgress())) {
    _utility->SwitchToState(std::make_unique<UtilityPurchasedState>());
  } else {
    _utility->SwitchToState(std::make_unique<UtilityHiddenState>());
  }
}

}  // namespace Game::Level::Utility::UtilityState
