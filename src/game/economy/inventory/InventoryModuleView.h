#pragma once

#include <map>

#include "game/framework/BehaviourComponent.h"
#include "game/kinds/InventoryType.h"

namespace Game {
class ComponentPoolFactory;
}

namespace Game::Level::Inventory {

// The pools the carried items come from. Only towels are ever carried, so only the towel pool is in
// the map by type; the toilet-paper pool is there for a look the game does not hand out.
class InventoryModuleView : public BehaviourComponent {
 public:
  ComponentPoolFactory* ToiletPaperPool = nullptr;
  ComponentPoolFactory* TowelPool = nullptr;
  std::map<InventoryType, ComponentPoolFactory*> InventoryMap;

  void Awake() override;

  static void Register();
};

}  // namespace Game::Level::Inventory
