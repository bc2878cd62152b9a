/*
 * Registers the pool fields with the engine and, on Awake, builds the map by type from which
 * InventoryModule draws.
 */
#include "game/economy/inventory/InventoryModuleView.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/ui/ComponentPoolFactory.h"

namespace Game::Level::Inventory {

void InventoryModuleView::Awake() {
  // Copies the pointer as it is now; a null pool stays in the map, and InventoryModule treats it
  // like a missing one.
  InventoryMap = {{InventoryType::Towel, TowelPool}};
}

void InventoryModuleView::Register() {
  engine::ComponentRegistry::Instance()
      .Register<InventoryModuleView>("InventoryModuleView")
      .Field("ToiletPaperPool", &InventoryModuleView::ToiletPaperPool)
      .Field("TowelPool", &InventoryModuleView::TowelPool);
}

}  // namespace Game::Level::Inventory
