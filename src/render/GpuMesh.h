#pragma once

#include <epoxy/gl.h>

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

 private:
  GLuint _vao = 0;
  GLuint _vbo = 0;
  GLuint _ebo = 0;
  GLsizei _indexCount = 0;
  bool _closed = true;
};

}  // namespace render
