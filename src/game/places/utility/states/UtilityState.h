#pragma once

#include "game/places/entity/PlaceState.h"

namespace Game {
class UtilityController;
}  // namespace Game

namespace Game::Level::Utility::UtilityState {

// Base of a utility station's states: each reaches its station, besides what every place's state has.
class UtilityState : public PlaceState<UtilityController> {
 public:
  const InjectionTable& InjectionPoints() const override;

 protected:
  UtilityController& Place() const override;

  UtilityController* _utility = nullptr;
};

}  // namespace Game::Level::Utility::UtilityState
