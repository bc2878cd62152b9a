/*
 * Ties one item's view to a state machine with its own context and injector. The constructor
 * installs the controller in the child context and then injects the state manager; after that,
 * SwitchToState drives the item, and REMOVE_INVENTORY tells its owner when to take it away.
 */
#include "game/economy/inventory/InventoryController.h"

#include "engine/scene/Node.h"
#include "game/economy/inventory/InventoryView.h"
#include "game/economy/inventory/states/InventoryState.h"

namespace Game::Level::Inventory {

InventoryController::InventoryController(InventoryView* view, InventoryType type, Context* context)
    : _type(type),
      _view(view),
      _context(std::make_unique<Context>(context)),
      _injector(std::make_unique<Injector>(_context.get())),
      _stateManager(std::make_unique<StateManager<States::InventoryState>>()) {
  _context->Install(this, _injector.get());
  _injector->Inject(_stateManager.get());
}

InventoryController::~InventoryController() = default;

engine::Node& InventoryController::node() const {
  return _view->node();
}

States::InventoryState* InventoryController::CurrentState() const {
  return _stateManager->Current();
}

void InventoryController::SwitchToState(std::unique_ptr<States::InventoryState> state) {
  _stateManager->SwitchToState(std::move(state));
}

void InventoryController::FireRemoveInventory() {
  // InventoryModule answers by releasing the view and disposing this item, so a state should raise
  // this as its last step.
  REMOVE_INVENTORY.Invoke(this);
}

void InventoryController::Dispose() {
  // Ends the state machine only; the view belongs to a pool and is given back by the module.
  _stateManager->Dispose();
}

}  // namespace Game::Level::Inventory
