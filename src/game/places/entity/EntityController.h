#pragma once

#include "game/framework/IDisposable.h"

namespace engine {
class Node;
}

namespace Game {

// Base of the place controllers that can turn the camera (rooms, post-workout rooms, utility stations,
// the reception, cleaners): the yaw sector the camera rig takes while the player is near, and the node
// the nearness is measured from. The purchase and upgrade tests are shared by every place. The
// disposable part is virtual: a place is often also a PlaceController, and the context must find one
// Dispose, not two.
class EntityController : public virtual IDisposable {
 public:
  EntityController(engine::Node& node, int cameraAngleSign)
      : CameraAngleSign(cameraAngleSign), _node(&node) {}

  int CameraAngleSign = 0;
  engine::Node& GameObject() const { return *_node; }

  static bool IsPurchasable(bool isAreaPurchased, int currentValue, int targetValue) {
    return isAreaPurchased && currentValue >= targetValue;
  }
  static bool IsUpdatable(bool isMaxed, int currentProgress, int targetUpdateProgress) {
    return !isMaxed && currentProgress >= targetUpdateProgress;
  }

 private:
  engine::Node* _node;
};

}  // namespace Game
