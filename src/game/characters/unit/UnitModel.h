#pragma once

#include "game/framework/Observable.h"

namespace Game::Level::Unit {

// How a character walks.
class UnitModel : public Observable {
 public:
  // Distance per second at full joystick deflection.
  float WalkSpeed = 0.0f;
  // Rate factor of turning toward the joystick direction.
  float RotateSpeed = 0.0f;
};

}  // namespace Game::Level::Unit
