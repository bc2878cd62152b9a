/*
 * Reads the stored facts and hands the room to the bought, for-sale or hidden state, tested in
 * that order.
 */
#include "game/places/toilets/states/ToiletInitializeState.h"

#include "game/flow/GameManager.h"
#include "game/places/entity/EntityController.h"
#include "game/places/toilets/ToiletController.h"
#include "game/places/toilets/states/ToiletHiddenState.h"
#include "game/places/toilets/states/ToiletPurchasedState.h"
#include "game/places/toilets/states/ToiletReadyToPurchaseState.h"

namespace Game::Level::Toilet::ToiletState {

void ToiletInitializeState::Initialize() {
  const ToiletModel& model = _toilet->Model();
  const bool areaPurchased = _toilet->IsAreaPurchased();
  // Comes before the sale test, because a bought room may still meet its area and progress
  // conditions and would be offered again. A room stored as bought in an unbought area fails here
  // and goes on to the second test.
  if (model.IsPurchased() && areaPurchased)
    _toilet->SwitchToState(std::make_unique<ToiletPurchasedState>());
  else if (EntityController::IsPurchasable(areaPurchased, _gameManager->Model.LoadProgress(),
                                           model.TargetPurchaseValue))
    _toilet->SwitchToState(std::make_unique<ToiletReadyToPurchaseState>());
  else
    _toilet->SwitchToState(std::make_unique<ToiletHiddenState>());
}

}  // namespace Game::Level::Toilet::ToiletState
