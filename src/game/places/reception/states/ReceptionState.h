#pragma once

#include "game/places/entity/PlaceState.h"

namespace Game {
class ReceptionController;
}

namespace Game::Level::Reception {

// Base of the reception's states: each reaches the reception, besides what every place's state has.
class ReceptionState : public PlaceState<ReceptionController> {
 public:
  const InjectionTable& InjectionPoints() const override;

 protected:
  ReceptionController& Place() const override;

  ReceptionController* _reception = nullptr;
};

}  // namespace Game::Level::Reception
