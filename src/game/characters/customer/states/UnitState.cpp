/*
 * Supplies what customer states share: the injected unit and timer, and a shortcut to the unit's
 * view.
 */
#include "game/characters/customer/states/UnitState.h"

#include "game/characters/customer/UnitController.h"
#include "game/flow/Timer.h"
#include "game/framework/Inject.h"

namespace Game::Level::Unit::UnitState {

const InjectionTable& UnitState::InjectionPoints() const {
  static const InjectionTable table =
      Inject::Points<UnitState>(State::InjectionPoints(), Inject::Protected<&UnitState::_unit>(),
                                Inject::Protected<&UnitState::_timer>());
  return table;
}

// Usable only after injection, since it dereferences _unit unchecked.
UnitView& UnitState::View() const {
  return *_unit->View();
}

}  // namespace Game::Level::Unit::UnitState
