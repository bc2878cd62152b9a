#pragma once

namespace engine {
class Node;
}

namespace Game {

// A screen view as the HUD manager sees it: something that can be switched on and off, and its node.
class IHud {
 public:
  virtual ~IHud() = default;
  virtual void SetIsActive(bool isActive) = 0;
  virtual engine::Node& GameObject() const = 0;
};

}  // namespace Game
