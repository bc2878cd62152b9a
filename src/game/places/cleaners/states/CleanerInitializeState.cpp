/*
 * Records where the character stands, then moves straight on to the first lasting state. The
 * position is taken before any switch, because every later walk home heads for it.
 */
#include "game/places/cleaners/states/CleanerInitializeState.h"

#include <memory>

#include "engine/Node.h"
#include "game/characters/unit/CleanerUnitView.h"
#include "game/flow/GameManager.h"
#include "game/places/cleaners/CleanerController.h"
#include "game/places/cleaners/states/CleanerHiddenState.h"
#include "game/places/cleaners/states/CleanerIdleState.h"
#include "game/places/cleaners/states/CleanerReadyToPurchaseState.h"
#include "game/places/entity/EntityController.h"

namespace Game::Level::Cleaner::CleanerState {

void CleanerInitializeState::Initialize() {
  _cleaner->InitialPosition = _cleaner->UnitView().node().position();
  const CleanerModel& model = _cleaner->Model();
  const bool areaPurchased = _cleaner->IsAreaPurchased();
  // Being hired is tested first because the purchase test is not told of it and could put a hired
  // cleaner on sale again. A hired cleaner whose area is not bought falls through to the tests
  // below.
  if (model.IsPurchased() && areaPurchased) {
    _cleaner->SwitchToState(std::make_unique<CleanerIdleState>());
  } else if (EntityController::IsPurchasable(areaPurchased, _gameManager->Model.LoadProgress(),
                                             model.TargetPurchaseValue)) {
    _cleaner->SwitchToState(std::make_unique<CleanerReadyToPurchaseState>());
  } else {
    _cleaner->SwitchToState(std::make_unique<CleanerHiddenState>());
  }
}

}  // namespace Game::Level::Cleaner::CleanerState
