#include "render/EffectGeometry.h"

#include <cmath>

#include "engine/graphics/ParticleEffect.h"
#include "engine/graphics/TrailRenderer.h"
#include "engine/scene/Node.h"
#include "render/DrawList.h"

namespace render {

void EffectGeometry::SetView(const glm::vec3& eye, const glm::vec3& right, const glm::vec3& up,
                             const glm::vec3& forward) {
  _eye = eye;
  _right = right;
  _up = up;
  _forward = forward;
}

void EffectGeometry::AddQuad(const glm::vec3& centre, const glm::vec3& across, const glm::vec3& along,
                             const glm::vec3& normal, const glm::vec4& color, const GpuMesh& quad,
                             DrawList& list) {
  MeshInstance instance;
  // The quad's X and Y span the two sides; its Z (it faces -Z) points away from the viewer.
  instance.model = glm::mat4(glm::vec4(across, 0.0f), glm::vec4(along, 0.0f), glm::vec4(-normal, 0.0f),
                             glm::vec4(centre, 1.0f));
  instance.normalMatrix = glm::mat3(1.0f);
  // The lit shader turns normals by this matrix: the quad's own -Z normal must come out facing the viewer.
  instance.normalMatrix[2] = -normal;
  instance.color = color;
  list.Add(&quad, instance, true);
}

void EffectGeometry::AddParticles(const engine::ParticleEffect& effect, const GpuMesh& quad,
                                  DrawList& list) const {
  if (effect.aliveCount() == 0) return;
  // Diamonds read as sparkles better than squares.
  const glm::vec3 diagonalA = (_right + _up) * 0.70710678f;
  const glm::vec3 diagonalB = (_up - _right) * 0.70710678f;
  for (const engine::ParticleEffect::Particle& particle : effect.particles()) {
    if (!particle.alive) continue;
    const float life = effect.LifeFraction(particle);
    const float size = glm::mix(effect.size, effect.endSize, life);
    const glm::vec4 color = effect.ColorOf(particle);
    if (size <= 0.0f || color.a <= 0.0f) continue;
    AddQuad(particle.position, diagonalA * size, diagonalB * size, -_forward, color, quad, list);
  }
}

void EffectGeometry::AddTrail(const engine::TrailRenderer& trail, const GpuMesh& quad, DrawList& list) const {
  const auto& points = trail.points();
  if (points.empty() || trail.time <= 0.0f) return;
  const glm::vec3 head = trail.node().position();
  // Oldest to newest, then on to the node itself.
  for (size_t i = 0; i < points.size(); ++i) {
    const glm::vec3 from = points[i].position;
    const glm::vec3 to = i + 1 < points.size() ? points[i + 1].position : head;
    const glm::vec3 step = to - from;
    const float length = glm::length(step);
    if (length < 1e-4f) continue;
    const glm::vec3 centre = (from + to) * 0.5f;
    glm::vec3 side = glm::cross(step, centre - _eye);
    const float sideLength = glm::length(side);
    if (sideLength < 1e-6f) continue;  // seen end on
    side /= sideLength;
    const float age =
        i + 1 < points.size() ? 0.5f * (points[i].age + points[i + 1].age) : 0.5f * points[i].age;
    const float tail = std::min(age / trail.time, 1.0f);
    const float width = glm::mix(trail.width, trail.endWidth, tail);
    const glm::vec4 color = glm::mix(trail.color, trail.endColor, tail);
    if (width <= 0.0f || color.a <= 0.0f) continue;
    AddQuad(centre, side * width, step, glm::normalize(glm::cross(side, step)), color, quad, list);
  }
}

}  // namespace render
