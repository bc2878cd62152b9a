#include "game/places/cleaners/states/CleanerHiddenState.h"

#include <memory>

#include "game/characters/unit/CleanerUnitView.h"
#include "game/flow/GameManager.h"
#include "game/places/areas/AreaController.h"
#include "game/places/cleaners/CleanerController.h"
#include "game/places/cleaners/states/CleanerReadyToPurchaseState.h"
#include "game/places/entity/EntityController.h"

namespace Game::Level::Cleaner::CleanerState {

void CleanerHiddenState::Initialize() {
  _cleaner->UnitView().Hide();
  ShowHud(false);
  ShowSpot(false);
  Listen<&CleanerHiddenState::OnProgressChanged>(_gameManager->PROGRESS_CHANGED);
  Listen<&CleanerHiddenState::OnAreaPurchased>(_gameManager->AREA_PURCHASED);
}

void CleanerHiddenState::OnProgressChanged(int progress) {
  CheckIsPurchasable(progress);
}

void CleanerHiddenState::OnAreaPurchased(AreaController* area) {
  if (area->Number() == _cleaner->Model().Area) CheckIsPurchasable(_gameManager->Model.LoadProgress());
}

void CleanerHiddenState::CheckIsPurchasable(int progress) {
  if (_cleaner->CurrentState() != this) return;
  if (EntityController::IsPurchasable(_cleaner->IsAreaPurchased(), progress,
                                      _cleaner->Model().TargetPurchaseValue))
    _cleaner->SwitchToState(std::make_unique<CleanerReadyToPurchaseState>());
}

}  // namespace Game::Level::Cleaner::CleanerState
