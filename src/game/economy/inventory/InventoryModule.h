#pragma once

#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "game/economy/inventory/InventoryModuleView.h"
#include "game/flow/Module.h"
#include "game/framework/IObserver.h"
#include "game/kinds/InventoryType.h"

namespace Game {
class Context;
class GameManager;
class Timer;
}  // namespace Game

namespace Game::Level::Inventory {

class InventoryController;

// Draws what the player carries as a stack on the player's back and plays the short flights of single
// items onto the stack and into cabins. It never changes the carried list: the stack is rebuilt
// whenever the list's length changes, and follows the player's carry point each tick. Item views come
// from the view's pools and go back to them.
class InventoryModule : public Module<InventoryModuleView>, public IObserver {
 public:
  // The share of the way to its slot a stacked item moves each tick: the stack trails the player.
  static constexpr float _followShare = 0.8f;

  explicit InventoryModule(InventoryModuleView* view);
  ~InventoryModule() override;

  const InjectionTable& InjectionPoints() const override;
  void Initialize() override;
  void Dispose() override;

  // An item of the type with a view from the type's pool, owned by the module. A type without a pool is
  // a programming error here; the stack and the flights skip such types before they ask.
  InventoryController* GetInventory(InventoryType type);
  void CreateInventories();

  void OnTick();
  void FlyInventoryItem(InventoryType type, glm::vec3 startPosition, glm::vec3 endPosition, float flyTime);
  void RemoveInventory(InventoryController* inventory);
  void OnObjectChanged(IObservable& observable) override;

  // The stack: position in the carried list -> its item.
  const std::map<int, InventoryController*>& PlayerInventoriesMap() const { return _playerInventoriesMap; }
  // Every shown or flying item.
  const std::vector<InventoryController*>& Inventories() const { return _inventories; }

 private:
  // Whether the type has a pool to draw it from; logs the first type without one.
  bool CanDraw(InventoryType type);
  void Subscribe(InventoryController* inventory);
  void Unsubscribe(InventoryController* inventory);
  void Retire(InventoryController* inventory);

  GameManager* _gameManager = nullptr;
  Context* _context = nullptr;
  Timer* _timer = nullptr;
  std::vector<InventoryController*> _inventories;
  std::map<int, InventoryController*> _playerInventoriesMap;
  int _inventoriesCount = 0;
  std::set<InventoryType> _undrawnTypes;  // types without a pool, already logged
  std::unordered_map<InventoryController*, std::unique_ptr<InventoryController>> _owned;
};

}  // namespace Game::Level::Inventory
