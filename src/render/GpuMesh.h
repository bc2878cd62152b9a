#pragma once

#include "render/GlApi.h"

#include "render/PrimitiveMesh.h"

namespace render {

// A primitive uploaded to the GPU: vertex array (position at attribute 0, normal at 1), vertex and index
// buffers.
class GpuMesh {
 public:
  explicit GpuMesh(const PrimitiveMesh& mesh);
  ~GpuMesh();
  GpuMesh(const GpuMesh&) = delete;
  GpuMesh& operator=(const GpuMesh&) = delete;

  // Binds the vertex array, so that per-instance attributes can be pointed at before drawing.
  void Bind() const;
  // Draws `count` instances with the vertex array bound by Bind().
  void DrawInstances(GLsizei count) const;
  bool closed() const { return _closed; }
  // The corners of the box around its vertices, in the mesh's own space.
  const glm::vec3& boundsMin() const { return _boundsMin; }
  const glm::vec3& boundsMax() const { return _boundsMax; }

 private:
  GLuint _vao = 0;
  GLuint _vbo = 0;
  GLuint _ebo = 0;
  GLsizei _indexCount = 0;
  bool _closed = true;
  glm::vec3 _boundsMin{0.0f};
  glm::vec3 _boundsMax{0.0f};
};

}  // namespace render
