/*
 * Chooses a cleaner's starting state from its stored purchase flag, its area and the stored
 * progress.
 */
#include "game/places/cleaners/states/CleanerInitializeState.h"

#include <memory>

#include "engine/scene/Node.h"
#include "game/characters/unit/CleanerUnitView.h"
#include "game/flow/GameManager.h"
#include "game/places/cleaners/CleanerController.h"
#include "game/places/cleaners/states/CleanerHiddenState.h"
#include "game/places/cleaners/states/CleanerIdleState.h"
#include "game/places/cleaners/states/CleanerReadyToPurchaseState.h"

namespace Game::Level::Cleaner::CleanerState {

void CleanerInitializeState::Initialize() {
  // Read before any switch, while the character still stands where the scene put it; the walk home
  // uses this point.
  _cleaner->InitialPosition = _cleaner->UnitView().node().position();
  const CleanerModel& model = _cleaner->Model();
  // Being hired is not enough: with the area unbought, the cleaner falls through to the tests
  // below.
  if (model.IsPurchased() && IsAreaBought(model.Area)) {
    _cleaner->SwitchToState(std::make_unique<CleanerIdleState>());
  } else if (IsPurchasable(StoredProgress())) {
    _cleaner->SwitchToState(std::make_unique<CleanerReadyToPurchaseState>());
  } else {
    _cleaner->SwitchToState(std::make_unique<CleanerHiddenState>());
  }
}

}  // namespace Game::Level::Cleaner::CleanerState
