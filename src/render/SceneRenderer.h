#pragma once

#include <map>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/MeshRenderer.h"
#include "render/GpuMesh.h"
#include "render/ShaderProgram.h"

namespace engine {
class BlobShadow;
class Node;
}  // namespace engine

namespace render {

// Draws the loaded scenes: every active node's enabled, visible MeshRenderer lit by one directional light
// and a sky/ground ambient, then soft blob shadows under characters, then see-through meshes back to
// front. The view is Camera::main(), or a fixed isometric view of the origin when the scene has none.
class SceneRenderer {
 public:
  SceneRenderer();
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Into the currently bound framebuffer of that size; clears it first.
  void Draw(int width, int height);

  // What the last Draw drew (for benchmarks and checks).
  size_t lastMeshCount() const { return _lastMeshCount; }

 private:
  struct Item {
    const GpuMesh* mesh;
    glm::mat4 model;
    glm::vec4 color;
    float depth;  // along the view direction, for sorting see-through meshes
  };
  struct Shadow {
    glm::vec3 position;
    float radius;
    float opacity;
  };

  void Collect(const glm::vec3& eye, const glm::vec3& viewForward);
  void Visit(const engine::Node& node, const glm::vec3& eye, const glm::vec3& viewForward);
  const GpuMesh& MeshFor(const engine::MeshRenderer& renderer, glm::vec3& scale);
  float AutoShadowRadius(const engine::Node& node) const;
  void DrawItems(const std::vector<Item>& items, const glm::mat4& viewProjection, const glm::vec3& eye);
  void DrawShadows(const glm::mat4& viewProjection);

  ShaderProgram _lit;
  ShaderProgram _shadow;
  std::unique_ptr<GpuMesh> _box, _cylinder, _sphere, _quad, _plane;
  std::map<int, std::unique_ptr<GpuMesh>> _capsules;  // by height-to-width ratio in sixteenths
  std::vector<Item> _opaque;
  std::vector<Item> _transparent;
  std::vector<Shadow> _shadows;
  size_t _lastMeshCount = 0;
};

}  // namespace render
