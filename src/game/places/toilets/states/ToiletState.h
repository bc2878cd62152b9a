#pragma once

#include "game/places/entity/PlaceState.h"

namespace Game {
class ToiletController;
}  // namespace Game

namespace Game::Level::Toilet::ToiletState {

// Base of a post-workout room's states: each reaches its room, besides what every place's state has.
class ToiletState : public PlaceState<ToiletController> {
 public:
  const InjectionTable& InjectionPoints() const override;

 protected:
  ToiletController& Place() const override;

  ToiletController* _toilet = nullptr;
};

}  // namespace Game::Level::Toilet::ToiletState
