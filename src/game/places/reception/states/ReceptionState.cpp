/*
 * Adds the reception to the injection points every place state has, and hands it to the base class
 * through Place().
 */
#include "game/places/reception/states/ReceptionState.h"

#include "game/framework/Inject.h"
#include "game/places/reception/ReceptionController.h"

namespace Game::Level::Reception {

const InjectionTable& ReceptionState::InjectionPoints() const {
  static const InjectionTable table = Inject::Points<ReceptionState>(
      PlaceState::InjectionPoints(), Inject::Protected<&ReceptionState::_reception>());
  return table;
}

// Dereferences without a check, so injection must come first.
ReceptionController& ReceptionState::Place() const {
  return *_reception;
}

}  // namespace Game::Level::Reception
