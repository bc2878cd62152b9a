/*
 * Adds the station pointer to the injection points of the place states and gives it to their
 * shared code through Place, which needs injection done first.
 */
#include "game/places/utility/states/UtilityState.h"

#include "game/framework/Inject.h"
#include "game/places/utility/UtilityController.h"

namespace Game::Level::Utility::UtilityState {

const InjectionTable& UtilityState::InjectionPoints() const {
  static const InjectionTable table = Inject::Points<UtilityState>(
      PlaceState::InjectionPoints(), Inject::Protected<&UtilityState::_utility>());
  return table;
}

UtilityController& UtilityState::Place() const {
  return *_utility;
}

}  // namespace Game::Level::Utility::UtilityState
