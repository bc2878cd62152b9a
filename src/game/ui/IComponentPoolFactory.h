#pragma once

#include <cstddef>

namespace engine {
class Node;
}

namespace Game {

// A pool of scene items made from one template. The typed Get/Release of ComponentPoolFactory sit on
// these node-level operations.
class IComponentPoolFactory {
 public:
  virtual ~IComponentPoolFactory() = default;
  virtual engine::Node* Content() const = 0;
  virtual size_t CountInstances() const = 0;
  virtual engine::Node* GetNode(int sublingIndex) = 0;
  virtual void ReleaseNode(engine::Node* node) = 0;
  virtual void ReleaseAllInstances() = 0;
  virtual void Dispose() = 0;
};

}  // namespace Game
