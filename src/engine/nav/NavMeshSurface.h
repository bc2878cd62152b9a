#pragma once

#include "engine/nav/NavMeshVolume.h"

namespace engine {

class ComponentRegistry;

// Marks its box as walkable floor: the top of the box is where agents walk.
class NavMeshSurface : public NavMeshVolume {
 public:
  static void Register(ComponentRegistry& registry);

 protected:
  void AddTo(NavMeshWorld& world) override;
  void RemoveFrom(NavMeshWorld& world) override;
};

}  // namespace engine
