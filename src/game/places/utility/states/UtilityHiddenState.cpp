#include "game/places/utility/states/UtilityHiddenState.h"

#include <memory>

#include "game/flow/GameManager.h"
#include "game/places/utility/UtilityController.h"
#include "game/places/utility/states/UtilityPurchasedState.h"

namespace Game::Level::Utility::UtilityState {

void UtilityHiddenState::Initialize() {
  ShowMeshes(false);
  OnLvlChanged(StoredLvl());
  WaitUntilPurchasable<&UtilityHiddenState::OnPurchasable>();
  Listen<&UtilityHiddenState::OnLvlChanged>(_gameManager->LEVEL_CHANGED);
}

// The shell follows the player's level whether or not the area is bought.
void UtilityHiddenState::OnLvlChanged(int lvl) {
  _utility->View().UpdateWallsHiddenState(lvl);
}

void UtilityHiddenState::OnPurchasable() {
  _utility->SwitchToState(std::make_unique<UtilityPurchasedState>());
}

}  // namespace Game::Level::Utility::UtilityState
