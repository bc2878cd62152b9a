/*
 * Passes the volume's enable and disable on to the world's obstacle list, which holds a plain
 * pointer, so an add needs its matching remove.
 */
#include "engine/nav/NavMeshObstacle.h"

#include "engine/nav/NavMeshWorld.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void NavMeshObstacle::Register(ComponentRegistry& registry) {
  auto builder = registry.Register<NavMeshObstacle>("NavMeshObstacle");
  RegisterFields(builder);
}

void NavMeshObstacle::AddTo(NavMeshWorld& world) {
  world.AddObstacle(*this);
}

void NavMeshObstacle::RemoveFrom(NavMeshWorld& world) {
  world.RemoveObstacle(*this);
}

}  // namespace engine
