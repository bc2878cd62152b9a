/*
 * Hides everything about an unhired cleaner and waits for the base's purchasable signal, which
 * moves it to the ready state.
 */
#include "game/places/cleaners/states/CleanerHiddenState.h"

#include <memory>

#include "game/characters/unit/CleanerUnitView.h"
#include "game/places/cleaners/CleanerController.h"
#include "game/places/cleaners/states/CleanerReadyToPurchaseState.h"

namespace Game::Level::Cleaner::CleanerState {

void CleanerHiddenState::Initialize() {
  _cleaner->UnitView().Hide();
  ShowLabel(false);
  // This only deactivates the node; the ready state activates it again.
  ShowSpot(false);
  WaitUntilPurchasable<&CleanerHiddenState::OnPurchasable>();
}

void CleanerHiddenState::OnPurchasable() {
  _cleaner->SwitchToState(std::make_unique<CleanerReadyToPurchaseState>());
}

}  // namespace Game::Level::Cleaner::CleanerState
