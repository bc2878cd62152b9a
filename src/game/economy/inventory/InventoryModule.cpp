/*
 * Keeps two kinds of item: the stack, keyed by position in the carried list, and single flights.
 * Both are created by GetInventory, owned in _owned and listed in _inventories, but only stack
 * items are in _playerInventoriesMap, which OnTick moves. A flight that arrives and a stack that
 * is rebuilt both raise REMOVE_INVENTORY, which leads through RemoveInventory to Retire. The
 * carried list is read and never written.
 */
#include "game/economy/inventory/InventoryModule.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/Node.h"
#include "game/characters/player/PlayerController.h"
#include "game/economy/inventory/InventoryController.h"
#include "game/economy/inventory/InventoryView.h"
#include "game/economy/inventory/states/InventoryFlyState.h"
#include "game/flow/GameManager.h"
#include "game/flow/Log.h"
#include "game/flow/Timer.h"
#include "game/framework/Inject.h"
#include "game/ui/ComponentPoolFactory.h"

namespace Game::Level::Inventory {

namespace {
using RemoveListener = Delegate<InventoryController*>;
using FlyListener = Delegate<InventoryType, glm::vec3, glm::vec3, float>;
}  // namespace

InventoryModule::InventoryModule(InventoryModuleView* view) : Module(view) {}
InventoryModule::~InventoryModule() = default;

const InjectionTable& InventoryModule::InjectionPoints() const {
  static const InjectionTable table = Inject::Points<InventoryModule>(
      Module::InjectionPoints(), Inject::Private<&InventoryModule::_gameManager>(),
      Inject::Private<&InventoryModule::_context>(), Inject::Private<&InventoryModule::_timer>());
  return table;
}

void InventoryModule::Initialize() {
  CreateInventories();
  Listen<&InventoryModule::FlyInventoryItem>(_gameManager->FLY_INVENTORY_ITEM);
  Listen<&InventoryModule::OnTick>(_timer->TICK());
  // Observed after CreateInventories, because OnObjectChanged compares against the count set
  // there.
  Observe(_gameManager->Model, this);
}

InventoryController* InventoryModule::GetInventory(InventoryType type) {
  auto pool = _view->InventoryMap.find(type);
  if (pool == _view->InventoryMap.end() || pool->second == nullptr)
    throw std::logic_error("InventoryModule: no pool for carried item type " +
                           std::to_string(static_cast<int>(type)));
  auto* view = pool->second->Get<InventoryView>();
  if (view == nullptr) throw std::logic_error("InventoryModule: the pool hands out no InventoryView");
  auto inventory = std::make_unique<InventoryController>(view, type, _context);
  InventoryController* raw = inventory.get();
  // The raw pointer serves as the key and stays valid when the unique_ptr moves into the map,
  // since the item itself does not move.
  _owned.emplace(raw, std::move(inventory));
  return raw;
}

// Expects an empty _playerInventoriesMap: old entries would be overwritten while their items
// stayed in _inventories. For a carried list of three whose middle type has no pool, the map gets
// keys 0 and 2.
void InventoryModule::CreateInventories() {
  const std::vector<InventoryType>& carried = _gameManager->Model.Inventories;
  // Counts undrawn entries too, so it matches the list's size in OnObjectChanged; counting drawn
  // items only would rebuild the stack on every model change.
  _inventoriesCount = static_cast<int>(carried.size());
  for (int i = 0; i < _inventoriesCount; ++i) {
    const InventoryType type = carried[static_cast<size_t>(i)];
    // An undrawn entry keeps its slot empty: the items above it stay where the flights aim.
    if (!CanDraw(type)) continue;
    InventoryController* inventory = GetInventory(type);
    // New items start in their slot, so a rebuilt stack does not slide in from where the pooled
    // views were last left.
    inventory->node().SetPosition(_gameManager->Player->GetInventoryPosition(i));
    Subscribe(inventory);
    _playerInventoriesMap[i] = inventory;
    _inventories.push_back(inventory);
  }
}

void InventoryModule::OnTick() {
  const PlayerController& player = *_gameManager->Player;
  for (const auto& [index, inventory] : _playerInventoriesMap) {
    engine::Node& node = inventory->node();
    const glm::vec3 slot = player.GetInventoryPosition(index);
    // Closes a fixed share of the gap per tick, whatever the tick's length: an item 1 unit from
    // its slot is 0.2 away after one tick and 0.04 after two. The rotation is taken over at once,
    // without trailing.
    node.SetPosition(node.position() + (slot - node.position()) * _followShare);
    node.SetLocalRotation(player.GetInventoryRotation());
  }
}

void InventoryModule::FlyInventoryItem(InventoryType type, glm::vec3 startPosition, glm::vec3 endPosition,
                                       float flyTime) {
  if (!CanDraw(type)) return;
  InventoryController* inventory = GetInventory(type);
  // The position must be set before the switch, because InventoryFlyState takes the node's
  // position as the start of its flight. The item stays out of _playerInventoriesMap, or OnTick
  // would pull it toward the player during the flight.
  inventory->node().SetPosition(startPosition);
  inventory->SwitchToState(std::make_unique<States::InventoryFlyState>(endPosition, flyTime));
  _inventories.push_back(inventory);
  Subscribe(inventory);
}

void InventoryModule::OnObjectChanged(IObservable& /*observable*/) {
  // Other model changes arrive here as well; an unchanged length leaves the stack as it is.
  if (static_cast<int>(_gameManager->Model.Inventories.size()) == _inventoriesCount) return;
  std::map<int, InventoryController*> stack;
  // RemoveInventory does not touch _playerInventoriesMap, so the map is emptied here first and the
  // loop runs over the local copy. Without this, entries would go on pointing at retired items.
  // Flights under way are not in the map and carry on.
  stack.swap(_playerInventoriesMap);
  for (const auto& [index, inventory] : stack) inventory->FireRemoveInventory();
  CreateInventories();
}

// Unsubscribes first, gives the view back to the pool of its type, and retires the controller
// last, since the steps before still read it.
void InventoryModule::RemoveInventory(InventoryController* inventory) {
  Unsubscribe(inventory);
  if (auto pool = _view->InventoryMap.find(inventory->Type()); pool != _view->InventoryMap.end())
    pool->second->Release(inventory->View());
  std::erase(_inventories, inventory);
  Retire(inventory);
}

// A stored game may carry a type no pool draws (toilet paper: the record allows it, though the game only
// hands out towels). The entry stays in the carried list, which is the player's saved game, and is only
// left undrawn. Logged once per type and visit, not at
// every rebuild of the stack.
bool InventoryModule::CanDraw(InventoryType type) {
  auto pool = _view->InventoryMap.find(type);
  if (pool != _view->InventoryMap.end() && pool->second != nullptr) return true;
  // The insert succeeds only the first time a type is seen, which limits the warning to once per
  // type.
  if (_undrawnTypes.insert(type).second)
    Log::Warning("Warning. No pool for carried item type " + std::to_string(static_cast<int>(type)) +
                 "; it stays carried but is not drawn");
  return false;
}

void InventoryModule::Subscribe(InventoryController* inventory) {
  Listen<&InventoryModule::RemoveInventory>(inventory->REMOVE_INVENTORY);
}

void InventoryModule::Unsubscribe(InventoryController* inventory) {
  Unlisten<&InventoryModule::RemoveInventory>(inventory->REMOVE_INVENTORY);
}

// Disposes the item and frees it once nothing of this frame can still be calling it (a flight raises
// REMOVE_INVENTORY from its own tick).
void InventoryModule::Retire(InventoryController* inventory) {
  inventory->Dispose();
  auto it = _owned.find(inventory);
  if (it == _owned.end()) return;
  // Ownership moves out before the erase; erasing an entry that still owned the item would destroy
  // it while its flight's tick may be on the call stack.
  engine::Engine::Current().DeleteLater(std::move(it->second));
  _owned.erase(it);
}

void InventoryModule::Dispose() {
  Module::Dispose();
  // _inventories holds stack items and flights alike, so this retires both. It skips
  // RemoveInventory because the views go back together through ReleaseAllInstances below.
  for (InventoryController* inventory : std::vector<InventoryController*>(_inventories)) Retire(inventory);
  _inventories.clear();
  _playerInventoriesMap.clear();
  for (const auto& [type, pool] : _view->InventoryMap)
    if (pool != nullptr) pool->ReleaseAllInstances();
}

}  // namespace Game::Level::Inventory
