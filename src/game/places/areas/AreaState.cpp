/*
 * Adds the area, timer and game manager pointers to the injection points inherited from State, so
 * that they are filled before Initialize runs.
 */
#include "game/places/areas/AreaState.h"

#include "game/flow/GameManager.h"
#include "game/flow/Timer.h"
#include "game/framework/Inject.h"
#include "game/places/areas/AreaController.h"

namespace Game::Level::Area::AreaState {

const InjectionTable& AreaState::InjectionPoints() const {
  // Built on the first call and reused afterwards.
  static const InjectionTable table = Inject::Points<AreaState>(
      State::InjectionPoints(), Inject::Protected<&AreaState::_area>(),
      Inject::Protected<&AreaState::_timer>(), Inject::Protected<&AreaState::_gameManager>());
  return table;
}

}  // namespace Game::Level::Area::AreaState
