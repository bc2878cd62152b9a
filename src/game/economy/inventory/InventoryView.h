#pragma once

#include "engine/graphics/TrailRenderer.h"
#include "game/framework/BehaviourComponent.h"

namespace Game::Level::Inventory {

// A pooled carried item (a towel): the node that stacks on the player or flies, and the ribbon it draws
// while it flies. The ribbon sits on a node of its own, so hiding it leaves the item shown.
class InventoryView : public BehaviourComponent {
 public:
  void ShowTrail();
  void HideTrail();

  // A view handed out again starts without the ribbon of its last flight.
  void OnEnable() override;

  engine::TrailRenderer* Trail() const { return _trail; }

  static void Register();

 private:
  engine::TrailRenderer* _trail = nullptr;
};

}  // namespace Game::Level::Inventory
