#pragma once

#include <glm/glm.hpp>

namespace engine {
class ParticleEffect;
class TrailRenderer;
}  // namespace engine

namespace render {

class DrawList;
class GpuMesh;

// Turns the engine's particle effects and trails into quads of the frame's draw list, seen from the
// camera: each live particle a square turned to face it, each stretch of a trail a strip across its line
// of sight. They go with the see-through meshes, as they fade.
class EffectGeometry {
 public:
  // The camera's position and its right, up and forward directions for this frame.
  void SetView(const glm::vec3& eye, const glm::vec3& right, const glm::vec3& up, const glm::vec3& forward);

  void AddParticles(const engine::ParticleEffect& effect, const GpuMesh& quad, DrawList& list) const;
  void AddTrail(const engine::TrailRenderer& trail, const GpuMesh& quad, DrawList& list) const;

 private:
  // A quad centred on centre, its sides along across and along (their lengths included), facing normal.
  static void AddQuad(const glm::vec3& centre, const glm::vec3& across, const glm::vec3& along,
                      const glm::vec3& normal, const glm::vec4& color, const GpuMesh& quad, DrawList& list);

  glm::vec3 _eye{0.0f};
  glm::vec3 _right{1, 0, 0};
  glm::vec3 _up{0, 1, 0};
  glm::vec3 _forward{0, 0, 1};
};

}  // namespace render
