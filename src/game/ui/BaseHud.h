#pragma once

#include "engine/scene/Node.h"
#include "game/framework/BehaviourComponent.h"
#include "game/ui/IHud.h"

namespace Game {

// Base of every screen view. A view lives in the main scene, inactive until a mediator shows it; each view
// attaches its button handlers when its node is activated and detaches them when it is deactivated.
class BaseHud : public BehaviourComponent, public IHud {
 public:
  bool IsActive() const { return node().activeSelf(); }
  void SetIsActive(bool isActive) override { node().SetActive(isActive); }
  engine::Node& GameObject() const override { return node(); }

  void OnEnable() override = 0;
  void OnDisable() override = 0;
};

}  // namespace Game
