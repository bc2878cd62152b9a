#pragma once

#include <vector>

#include "game/flow/ReceptionConfig.h"
#include "game/framework/BehaviourComponent.h"
#include "game/kinds/EntityType.h"

namespace engine {
class Node;
class ParticleEffect;
}  // namespace engine

namespace Game {

class CashPileView;
class EntityHudView;
class ItemFillBarView;
class ItemView;
class RouteView;

// The scene side of the reception: its desks, the queue route in front of them, the cash pile and the
// upgrade spot with its label.
class ReceptionView : public BehaviourComponent {
 public:
  EntityType Type() const { return _type; }
  RouteView* Line() const { return _line; }
  const ReceptionConfig& Config() const { return _config; }
  const std::vector<ItemFillBarView*>& Items() const { return _items; }
  ItemView* ItemCashPileView() const { return _itemCashPileView; }
  Game::CashPileView* CashPileView() const { return _cashPileView; }
  ItemView* ItemBuyUpdateView() const { return _itemBuyUpdateView; }
  EntityHudView* HudView() const { return _hud; }
  engine::ParticleEffect* UpgradeVFX() const { return _upgradeVFX; }

  static void Register();

 private:
  EntityType _type = EntityType::Reception;
  RouteView* _line = nullptr;
  ReceptionConfig _config;
  std::vector<ItemFillBarView*> _items;
  ItemView* _itemCashPileView = nullptr;
  Game::CashPileView* _cashPileView = nullptr;
  ItemView* _itemBuyUpdateView = nullptr;
  EntityHudView* _hud = nullptr;
  engine::ParticleEffect* _upgradeVFX = nullptr;
};

}  // namespace Game
