/*
 * Switches the ribbon's own node on and off around a flight and clears the ribbon whenever the
 * view is enabled. The ribbon is optional: with no _trail set, these calls do nothing.
 */
#include "game/economy/inventory/InventoryView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

namespace Game::Level::Inventory {

void InventoryView::ShowTrail() {
  if (_trail != nullptr) _trail->node().SetActive(true);
}

void InventoryView::HideTrail() {
  if (_trail != nullptr) _trail->node().SetActive(false);
}

void InventoryView::OnEnable() {
  if (_trail != nullptr) _trail->Clear();
}

void InventoryView::Register() {
  engine::ComponentRegistry::Instance()
      .Register<InventoryView>("InventoryView")
      .Field("_trail", &InventoryView::_trail);
}

}  // namespace Game::Level::Inventory
