/*
 * Chooses the elevator's starting state from saved progress and switches to it straight away. The
 * checks run from the most decisive to the least: whether there is a gym to lead to, whether the
 * elevator is bought, whether its area is bought, and last the player's level.
 */
#include "game/places/elevator/states/ElevatorInitializeState.h"

#include <memory>

#include "game/flow/GameManager.h"
#include "game/flow/Log.h"
#include "game/places/elevator/ElevatorController.h"
#include "game/places/elevator/states/ElevatorHiddenState.h"
#include "game/places/elevator/states/ElevatorNoHotelSceneState.h"
#include "game/places/elevator/states/ElevatorPurchasedState.h"
#include "game/places/elevator/states/ElevatorReadyToPurchaseState.h"
#include "game/places/elevator/states/ElevatorWaitForLevelState.h"

namespace Game::Level::Elevator::ElevatorState {

void ElevatorInitializeState::Initialize() {
  ElevatorModel& model = _elevator->Model();
  // Tested first, so even a bought elevator is hidden when it has no gym to offer.
  if (!_elevator->LeadsToAGym()) {
    Log::Warning("Warning. Hotel Scene Index " + std::to_string(model.NextHotel) +
                 " not found in Build Settings");
    _elevator->SwitchToState(std::make_unique<ElevatorNoHotelSceneState>());
  } else if (model.IsPurchased()) {
    _elevator->SwitchToState(std::make_unique<ElevatorPurchasedState>());
  } else if (IsAreaBought(model.Area)) {
    // With a target of 10, a player at level 10 can buy at once, while one at level 9 has to wait.
    if (ElevatorController::IsPurchasable(StoredLvl(), model.TargetPurchaseValue)) {
      _elevator->SwitchToState(std::make_unique<ElevatorReadyToPurchaseState>());
    } else {
      _elevator->SwitchToState(std::make_unique<ElevatorWaitForLevelState>());
    }
  } else {
    // The hidden state listens for the area's purchase and then makes the same level check.
    _elevator->SwitchToState(std::make_unique<ElevatorHiddenState>());
  }
}

}  // namespace Game::Level::Elevator::ElevatorState
