#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "render/BandSplit.h"
#include "render/DrawList.h"
#include "render/EffectGeometry.h"
#include "render/GpuMesh.h"
#include "render/ShaderProgram.h"
#include "render/ShapeMeshes.h"

namespace engine {
class MeshRenderer;
class Node;
}  // namespace engine

namespace render {

// Draws the loaded scenes: every active node's enabled, visible MeshRenderer lit by one directional light
// and a sky/ground ambient, then soft blob shadows under characters, then see-through meshes, particles
// and trails back to front. Meshes are drawn instanced, one draw per primitive shape where the order allows.
// The view is Camera::main(), or a fixed isometric view of the origin when the scene has none.
class SceneRenderer {
 public:
  SceneRenderer();
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Gathers this frame's meshes, shadows and effects as seen in a frame of that size, drawn in `bands`
  // bands of `bandHeight` rows (see RenderTarget), and uploads them.
  void Prepare(int width, int height, int bands = 1, int bandHeight = 0);
  // Behind a full-screen panel, before the scene is first shown: gathers one draw of every kind the
  // scene makes, with a blob shadow, in place of the scene (see WarmUpDraws). Render then draws them
  // through the very states a frame of the scene sets.
  void PrepareWarmUp(int height, int bands = 1, int bandHeight = 0);
  // Draws band `band` of what Prepare gathered into the currently bound framebuffer, whose viewport places
  // the band; clears it first.
  void Render(int band = 0);
  // For a frame whose every pixel the UI paints over opaquely: draws nothing, not even the clear.
  void Skip();

  // What the last Draw drew (for benchmarks and checks).
  size_t lastMeshCount() const { return _lastMeshCount; }
  size_t lastDrawCallCount() const { return _lastDrawCalls; }

 private:
  // One blob shadow, as its shader reads it per instance.
  struct Shadow {
    glm::vec3 centre;
    float radius;
    float opacity;
  };

  void Collect(const glm::vec3& eye, const glm::vec3& right, const glm::vec3& up,
               const glm::vec3& viewForward);
  void Visit(const engine::Node& node);
  // Splits what was gathered into the frame's bands and uploads it.
  void Upload(int height, int bands, int bandHeight);
  // The RoundDetail level for a round mesh that `world` places, by its size on screen.
  int DetailOf(const engine::MeshRenderer& mesh, const glm::mat4& world) const;
  float AutoShadowRadius(const engine::Node& node) const;
  // Points the lit shader's per-instance attributes at the instance buffer from instance `first` on.
  void PointInstanceAttributes(size_t first) const;
  // Inward-facing triangles of closed meshes are skipped when `cullClosed`.
  void DrawBatches(const std::vector<DrawList::Batch>& batches, bool cullClosed);
  void DrawShadows();

  ShaderProgram _lit;
  ShaderProgram _shadow;
  GLint _litViewProjection = -1;
  GLint _litEye = -1;
  GLint _shadowViewProjection = -1;
  ShapeMeshes _meshes;
  GpuMesh _shadowPlane;        // its own, so its vertex array keeps the shadows' layout
  GLuint _instanceBuffer = 0;  // this frame's mesh instances, uploaded once a frame
  GLuint _shadowBuffer = 0;
  DrawList _list;
  BandSplit _split;
  std::vector<BandSplit::Rows> _rows;
  bool _banded = false;
  EffectGeometry _effects;
  std::vector<Shadow> _shadows;
  glm::mat4 _viewProjection{1.0f};
  float _pixelsPerUnit = 1.0f;  // on screen, one world unit across at a clip w of 1
  glm::vec3 _eye{0.0f};
  glm::vec4 _clear{0.0f};
  size_t _lastMeshCount = 0;
  size_t _lastDrawCalls = 0;
};

}  // namespace render
