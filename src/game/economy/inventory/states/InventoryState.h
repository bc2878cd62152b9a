/*
 * Gives item states access to their controller through injection; derived states pass this table
 * on and add their own services.
 */
#pragma once

#include "game/framework/Inject.h"
#include "game/framework/State.h"

namespace Game::Level::Inventory {
class InventoryController;
}

namespace Game::Level::Inventory::States {

// A state of one carried or flying item.
class InventoryState : public State {
 public:
  const InjectionTable& InjectionPoints() const override {
    static const InjectionTable table = Inject::Points<InventoryState>(
        State::InjectionPoints(), Inject::Protected<&InventoryState::_inventory>());
    return table;
  }

 protected:
  // Null until injection has run, so states first use it in Initialize, not in their constructors.
  InventoryController* _inventory = nullptr;
};

}  // namespace Game::Level::Inventory::States
