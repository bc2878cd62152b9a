/*
 * Gives note states access to their controller through injection; derived states chain their own
 * injection points onto this table.
 */
#pragma once

#include "game/framework/Inject.h"
#include "game/framework/State.h"

namespace Game {
class CashController;
}

namespace Game::Level::Cash::States {

// A state of one bank note.
class CashState : public State {
 public:
  const InjectionTable& InjectionPoints() const override {
    static const InjectionTable table =
        Inject::Points<CashState>(State::InjectionPoints(), Inject::Protected<&CashState::_cash>());
    return table;
  }

 protected:
  // Null until injection has run, so a state's constructor must not use it.
  CashController* _cash = nullptr;
};

}  // namespace Game::Level::Cash::States
