#pragma once

#include "game/places/toilets/states/ToiletState.h"

namespace Game::Level::Toilet::ToiletState {

// Picks the room's first state from what is stored: bought rooms in bought areas open bought, the others
// wait hidden or for sale (without turning the camera: the room was purchasable already).
class ToiletInitializeState : public ToiletState {
 public:
  void Initialize() override;
};

}  // namespace Game::Level::Toilet::ToiletState
