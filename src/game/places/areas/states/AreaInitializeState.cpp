/*
 * Routes an area to its first lasting state from the stored purchase flag and player level, and
 * does no other work.
 */
#include "game/places/areas/states/AreaInitializeState.h"

#include <memory>

#include "game/flow/GameManager.h"
#include "game/places/areas/AreaController.h"
#include "game/places/areas/states/AreaPurchasedState.h"
#include "game/places/areas/states/AreaReadyToPurchaseState.h"
#include "game/places/areas/states/AreaWaitForLevelState.h"

namespace Game::Level::Area::AreaState {

void AreaInitializeState::Initialize() {
  AreaModel& model = _area->Model();
  // Tested before the level, so a bought area stays bought even if its target level is above the
  // stored one.
  if (model.IsPurchased()) {
    _area->SwitchToState(std::make_unique<AreaPurchasedState>());
  } else if (_area->IsPurchasable(StoredLvl(), model.TargetPurchaseValue)) {
    _area->SwitchToState(std::make_unique<AreaReadyToPurchaseState>());
  } else {
    _area->SwitchToState(std::make_unique<AreaWaitForLevelState>());
  }
}

}  // namespace Game::Level::Area::AreaState
