#pragma once

#include "engine/nav/NavMeshVolume.h"

namespace engine {

class ComponentRegistry;

// Marks its box as blocking the floor (walls, furniture, desks, machines, cabins). Switching it on or off,
// or its node, rebuilds only the navmesh tiles under the box.
class NavMeshObstacle : public NavMeshVolume {
 public:
  static void Register(ComponentRegistry& registry);

 protected:
  void AddTo(NavMeshWorld& world) override;
  void RemoveFrom(NavMeshWorld& world) override;
};

}  // namespace engine
