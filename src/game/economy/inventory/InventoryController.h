#pragma once

#include <memory>

#include "game/framework/Context.h"
#include "game/framework/Event.h"
#include "game/framework/IDisposable.h"
#include "game/framework/Injectable.h"
#include "game/framework/Injector.h"
#include "game/framework/StateManager.h"
#include "game/kinds/InventoryType.h"

namespace engine {
class Node;
}

namespace Game::Level::Inventory {

class InventoryView;
namespace States {
class InventoryState;
}

// One carried or flying item: a pooled view and the state machine that flies it. Its states reach it and
// the level's services through its own child context.
class InventoryController : public Injectable, public IDisposable {
 public:
  InventoryController(InventoryView* view, InventoryType type, Context* context);
  ~InventoryController() override;
  InventoryController(const InventoryController&) = delete;
  InventoryController& operator=(const InventoryController&) = delete;

  // The item is to be taken away (a flight has arrived, or the stack is rebuilt).
  Event<InventoryController*> REMOVE_INVENTORY;

  InventoryType Type() const { return _type; }
  InventoryView* View() const { return _view; }
  engine::Node& node() const;
  States::InventoryState* CurrentState() const;

  void SwitchToState(std::unique_ptr<States::InventoryState> state);
  void FireRemoveInventory();
  void Dispose() override;

 private:
  InventoryType _type;
  InventoryView* _view;
  std::unique_ptr<Context> _context;
  std::unique_ptr<Injector> _injector;
  std::unique_ptr<StateManager<States::InventoryState>> _stateManager;
};

}  // namespace Game::Level::Inventory
