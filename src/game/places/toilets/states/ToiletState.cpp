/*
 * Gives the room's states their injected room pointer and hands it to the shared place code
 * through Place, which may be called only after injection.
 */
#include "game/places/toilets/states/ToiletState.h"

#include "game/framework/Inject.h"
#include "game/places/toilets/ToiletController.h"

namespace Game::Level::Toilet::ToiletState {

const InjectionTable& ToiletState::InjectionPoints() const {
  static const InjectionTable table =
      Inject::Points<ToiletState>(PlaceState::InjectionPoints(), Inject::Protected<&ToiletState::_toilet>());
  return table;
}

ToiletController& ToiletState::Place() const {
  return *_toilet;
}

}  // namespace Game::Level::Toilet::ToiletState
