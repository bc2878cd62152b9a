/*
 * Registers the pool component under its name with ComponentPoolFactory as base, adding no fields
 * of its own.
 */
#include "game/economy/cash/CashModuleView.h"

#include "engine/scene/ComponentRegistry.h"

namespace Game {

void CashModuleView::Register() {
  engine::ComponentRegistry::Instance()
      .Register<CashModuleView>("CashModuleView")
      .Base<ComponentPoolFactory>();
}

}  // namespace Game
