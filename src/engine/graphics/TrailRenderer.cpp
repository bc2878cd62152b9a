/*
 * Keeps the list of recent positions that forms a node's trail. LateUpdate and Record both run
 * Advance, which ages the points, drops expired ones and then may add the current position.
 * Calling Record on top of LateUpdate ages the points twice in a frame.
 */
#include "engine/graphics/TrailRenderer.h"

#include <cstddef>

#include "engine/core/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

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

// Inline in both callers: a gym's resting cash notes each carry a trail, which holds one point.
inline void TrailRenderer::Advance(float deltaTime) {
  for (Point& point : _points) point.age += deltaTime;
  // Oldest first, so the expired ones lead.
  size_t expired = 0;
  while (expired < _points.size() && _points[expired].age >= time) ++expired;
  // With time at 0.35, ages 0.5, 0.4 and 0.2 drop the first two.
  if (expired > 0) _points.erase(_points.begin(), _points.begin() + static_cast<std::ptrdiff_t>(expired));
  // Checked after the ageing, so a trail that stops emitting still fades out.
  if (!emitting) return;
  const glm::vec3 here = node().position();
  if (!_points.empty()) {
    const glm::vec3 step = here - _points.back().position;
    // Squared lengths avoid a square root: a step of 0.04 gives 0.0016, below 0.0025, so no point
    // is added.
    if (glm::dot(step, step) < minVertexDistance * minVertexDistance) return;
  }
  _points.push_back({here, 0.0f});
}

void TrailRenderer::Record(float deltaTime) {
  Advance(deltaTime);
}

void TrailRenderer::LateUpdate() {
  Advance(Engine::Current().clock().deltaTime);
}

}  // namespace engine
