/*
 * Routes a freshly loaded room to its lasting state, switching at once and keeping no listeners. A
 * purchase counts only together with its area.
 */
#include "game/places/toilets/states/ToiletInitializeState.h"

#include "game/flow/GameManager.h"
#include "game/places/toilets/ToiletController.h"
#include "game/places/toilets/states/ToiletHiddenState.h"
#include "game/places/toilets/states/ToiletPurchasedState.h"
#include "game/places/toilets/states/ToiletReadyToPurchaseState.h"

namespace Game::Level::Toilet::ToiletState {

void ToiletInitializeState::Initialize() {
  const ToiletModel& model = _toilet->Model();
  // A room stored as bought in an unbought area fails this test and goes on to the purchasable
  // check like an unbought one.
  if (model.IsPurchased() && IsAreaBought(model.Area))
    _toilet->SwitchToState(std::make_unique<ToiletPurchasedState>());
  else if (IsPurchasable(StoredProgress()))
    _toilet->SwitchToState(std::make_unique<ToiletReadyToPurchaseState>());
  else
    _toilet->SwitchToState(std::make_unique<ToiletHiddenState>());
}

}  // namespace Game::Level::Toilet::ToiletState
