#pragma once

#include "engine/graphics/TrailRenderer.h"
#include "engine/scene/Node.h"
#include "game/framework/BehaviourComponent.h"

namespace Game {

// A pooled bank note: the node that flies and lies on piles, and the node that turns it.
class CashView : public BehaviourComponent {
 public:
  engine::Node* Rotation() const { return _rotationNode; }
  // Forgets the ribbon of the last flight, so a new flight does not draw a streak from where it ended.
  void ClearTrail() {
    if (_goTrail != nullptr) _goTrail->Clear();
  }

  static void Register();

 private:
  engine::TrailRenderer* _goTrail = nullptr;
  engine::Node* _rotationNode = nullptr;
};

}  // namespace Game
