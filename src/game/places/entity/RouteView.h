#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "game/framework/BehaviourComponent.h"

namespace engine {
class Node;
}

namespace Game {

// A queue's route: its places in order (the route node's children, front first).
class RouteView : public BehaviourComponent {
 public:
  const std::vector<engine::Node*>& Points() const { return _points; }

  // The places are the route's children in hierarchy order when none are listed.
  void Awake() override;

  static void Register();

 private:
  std::vector<engine::Node*> _points;
  glm::vec4 _rayColor{0.0f, 1.0f, 0.0f, 1.0f};
  float _sphereSize = 0.1f;
};

}  // namespace Game
