/*
 * Passes the volume's enable and disable on to the world's surface list, where either change asks
 * for a bake of the whole mesh.
 */
#include "engine/nav/NavMeshSurface.h"

#include "engine/nav/NavMeshWorld.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void NavMeshSurface::Register(ComponentRegistry& registry) {
  auto builder = registry.Register<NavMeshSurface>("NavMeshSurface");
  RegisterFields(builder);
}

void NavMeshSurface::AddTo(NavMeshWorld& world) {
  world.AddSurface(*this);
}

void NavMeshSurface::RemoveFrom(NavMeshWorld& world) {
  world.RemoveSurface(*this);
}

}  // namespace engine
