#pragma once

#include <vector>

#include "game/framework/BehaviourComponent.h"

namespace Game {

class ComponentPoolFactory;
class ReceptionView;

// Where the reception module finds the reception and the pools of its characters: one customer pool per
// look, and the receptionists' pool.
class ReceptionModuleView : public BehaviourComponent {
 public:
  ReceptionView* Reception() const { return _reception; }
  const std::vector<ComponentPoolFactory*>& Customers() const { return _customers; }
  ComponentPoolFactory* Receptionist() const { return _receptionist; }

  static void Register();

 private:
  ReceptionView* _reception = nullptr;
  std::vector<ComponentPoolFactory*> _customers;
  ComponentPoolFactory* _receptionist = nullptr;
};

}  // namespace Game
