/*
 * Keeps a short history of the node's world positions, which LateUpdate extends through Record
 * with the frame's time step.
 */
#include "engine/TrailRenderer.h"

#include <cstddef>

#include "engine/ComponentRegistry.h"
#include "engine/Node.h"
#include "engine/Time.h"

namespace engine {

void TrailRenderer::Register(ComponentRegistry& registry) {
  registry.Register<TrailRenderer>("TrailRenderer")
      .Field("time", &TrailRenderer::time)
      .Field("width", &TrailRenderer::width)
      .Field("endWidth", &TrailRenderer::endWidth)
      .Field("color", &TrailRenderer::color)
      .Field("endColor", &TrailRenderer::endColor)
      .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
      .Field("emitting", &TrailRenderer::emitting);
}

void TrailRenderer::Clear() {
  _points.clear();
}

void TrailRenderer::Record(float deltaTime) {
  // Ageing comes before recording, so a new point starts at age 0.
  for (Point& point : _points) point.age += deltaTime;
  // Oldest first, so the expired ones lead.
  size_t expired = 0;
  while (expired < _points.size() && _points[expired].age >= time) ++expired;
  if (expired > 0) _points.erase(_points.begin(), _points.begin() + static_cast<std::ptrdiff_t>(expired));
  // Placed after the expiry: a trail that stops emitting still runs out.
  if (!emitting) return;
  const glm::vec3 here = node().position();
  if (!_points.empty()) {
    const glm::vec3 step = here - _points.back().position;
    // Squared lengths spare a square root: 0.05 is compared as 0.0025. With no points left, a
    // position is recorded even if the node stands still.
    if (glm::dot(step, step) < minVertexDistance * minVertexDistance) return;
  }
  _points.push_back({here, 0.0f});
}

void TrailRenderer::LateUpdate() {
  Record(Time::deltaTime());
}

}  // namespace engine
