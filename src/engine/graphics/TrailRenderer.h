#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {

class ComponentRegistry;

// A ribbon behind a moving node (a flying cash note, a thrown towel): the node's recent world positions,
// each kept for `time` seconds, drawn by the renderer as a strip that narrows and fades towards its tail.
// Recorded each LateUpdate, after everything has moved, headless too.
class TrailRenderer : public Component {
 public:
  struct Point {
    glm::vec3 position;
    float age;  // seconds since it was recorded
  };

  static void Register(ComponentRegistry& registry);

  float time = 0.35f;  // seconds a point stays
  float width = 0.25f;
  float endWidth = 0.0f;
  glm::vec4 color{1.0f, 1.0f, 1.0f, 0.8f};
  glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
  float minVertexDistance = 0.05f;  // a new point once the node is this far from the newest one
  bool emitting = true;

  // Forgets every point: the next one starts a new ribbon where the node is then.
  void Clear();
  // Oldest first. The ribbon's head is the node itself, beyond the newest point.
  const std::vector<Point>& points() const { return _points; }
  // Ages the points by deltaTime, drops the expired ones and records the node's position if it moved.
  void Record(float deltaTime);

  void LateUpdate() override;

 private:
  void Advance(float deltaTime);
  std::vector<Point> _points;  // a few at most: dropping the oldest moves little
};

}  // namespace engine
