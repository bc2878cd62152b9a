#pragma once

#include "game/places/entity/PlaceState.h"

namespace Game {
class AreaController;
}  // namespace Game

namespace Game::Level::Area::AreaState {

// Base of an area's states: each reaches its area, besides what every place's state has.
class AreaState : public PlaceState<AreaController> {
 public:
  const InjectionTable& InjectionPoints() const override;

 protected:
  AreaController& Place() const override;

  AreaController* _area = nullptr;
};

}  // namespace Game::Level::Area::AreaState
