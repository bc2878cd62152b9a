/*
 * Adds the area to the injected members of a place's state and hands it to the shared base code
 * through Place().
 */
#include "game/places/areas/states/AreaState.h"

#include "game/framework/Inject.h"
#include "game/places/areas/AreaController.h"

namespace Game::Level::Area::AreaState {

const InjectionTable& AreaState::InjectionPoints() const {
  static const InjectionTable table =
      Inject::Points<AreaState>(PlaceState::InjectionPoints(), Inject::Protected<&AreaState::_area>());
  return table;
}

// Dereferences without a check, so it needs injection to have happened.
AreaController& AreaState::Place() const {
  return *_area;
}

}  // namespace Game::Level::Area::AreaState
