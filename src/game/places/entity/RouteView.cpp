/*
 * Supplies a route's points, taken from content or, failing that, from the node's children.
 */
#include "game/places/entity/RouteView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

namespace Game {

void RouteView::Awake() {
  // A listed route wins over the children, and a filled list is never appended to twice.
  if (!_points.empty()) return;
  for (const auto& child : node().children()) _points.push_back(child.get());
}

void RouteView::Register() {
  engine::ComponentRegistry::Instance()
      .Register<RouteView>("RouteView")
      .Field("_points", &RouteView::_points)
      .Field("_rayColor", &RouteView::_rayColor)
      .Field("_sphereSize", &RouteView::_sphereSize);
}

}  // namespace Game
