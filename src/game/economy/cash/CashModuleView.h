#pragma once

#include "game/ui/ComponentPoolFactory.h"

namespace Game {

// The pool the cash module takes its bank notes from (its prefab carries a CashView).
class CashModuleView : public ComponentPoolFactory {
 public:
  static void Register();
};

}  // namespace Game
