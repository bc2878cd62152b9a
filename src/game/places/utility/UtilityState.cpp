/*
 * Supplies what the states of a utility station share: the injected station and game manager, and
 * the test of whether the station is there. Both pointers must be injected before IsPurchasable
 * runs, since it reads through both.
 */
#include "game/places/utility/UtilityState.h"

#include "game/flow/GameManager.h"
#include "game/framework/Inject.h"
#include "game/places/areas/AreaController.h"
#include "game/places/utility/UtilityController.h"

namespace Game::Level::Utility::UtilityState {

const InjectionTable& UtilityState::InjectionPoints() const {
  // Built on the first call and kept; it extends State's table, so the base's points stay
  // included.
  static const InjectionTable table =
      Inject::Points<UtilityState>(State::InjectionPoints(), Inject::Protected<&UtilityState::_utility>(),
                                   Inject::Protected<&UtilityState::_gameManager>());
  return table;
}

// An area the gym does not have counts as not bought (FindArea logs the error).
bool UtilityState::IsPurchasable(int progress) const {
  const UtilityModel& model = _utility->Model();
  AreaController* area = _gameManager->FindArea(model.Area);
  const bool areaBought = area != nullptr && area->Model().IsPurchased();
  return EntityController::IsPurchasable(areaBought, progress, model.TargetPurchaseValue);
}

}  // namespace Game::Level::Utility::UtilityState
