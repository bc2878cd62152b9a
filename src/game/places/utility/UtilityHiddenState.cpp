/*
 * Keeps a station hidden behind its shell until it may appear. Progress changes and area purchases
 * both lead to CheckIsPurchasable, so the order in which the two conditions are met does not
 * matter.
 */
#include "game/places/utility/UtilityHiddenState.h"

#include <memory>

#include "engine/Node.h"
#include "game/flow/GameManager.h"
#include "game/places/areas/AreaController.h"
#include "game/places/utility/UtilityController.h"
#include "game/places/utility/UtilityPurchasedState.h"

namespace Game::Level::Utility::UtilityState {

// Makes no purchasable check of its own: it draws the shell once and then relies on events.
void UtilityHiddenState::Initialize() {
  if (engine::Node* meshes = _utility->View().MeshesHolder()) meshes->SetActive(false);
  OnLvlChanged(_gameManager->Model.LoadLvl());
  Listen<&UtilityHiddenState::OnProgressChanged>(_gameManager->PROGRESS_CHANGED);
  Listen<&UtilityHiddenState::OnAreaPurchased>(_gameManager->AREA_PURCHASED);
  Listen<&UtilityHiddenState::OnLvlChanged>(_gameManager->LEVEL_CHANGED);
}

// The shell follows the player's level whether or not the area is bought.
void UtilityHiddenState::OnLvlChanged(int lvl) {
  _utility->View().UpdateWallsHiddenState(lvl);
}

void UtilityHiddenState::OnProgressChanged(int progress) {
  CheckIsPurchasable(progress);
}

void UtilityHiddenState::OnAreaPurchased(AreaController* area) {
  // The event carries no progress, so the stored value is loaded for the check.
  if (area->Number() == _utility->Model().Area) CheckIsPurchasable(_gameManager->Model.LoadProgress());
}

void UtilityHiddenState::CheckIsPurchasable(int progress) {
  // The switch leaves this state, so it stays the last action.
  if (IsPurchasable(progress)) _utility->SwitchToState(std::make_unique<UtilityPurchasedState>());
}

}  // namespace Game::Level::Utility::UtilityState
