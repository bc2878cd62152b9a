#pragma once

#include "game/framework/State.h"

namespace Game {
class ReceptionController;
}

namespace Game::Level::Reception {

// Base of the reception's states.
class ReceptionState : public State {
 public:
  const InjectionTable& InjectionPoints() const override;

 protected:
  ReceptionController* _reception = nullptr;
};

}  // namespace Game::Level::Reception
