#pragma once

#include <epoxy/gl.h>

#include "render/PrimitiveMesh.h"

namespace render {

// A primitive uploaded to the GPU: vertex array, vertex and index buffers.
class GpuMesh {
 public:
  explicit GpuMesh(const PrimitiveMesh& mesh);
  ~GpuMesh();
  GpuMesh(const GpuMesh&) = delete;
  GpuMesh& operator=(const GpuMesh&) = delete;

  void Draw() const;

 private:
  GLuint _vao = 0;
  GLuint _vbo = 0;
  GLuint _ebo = 0;
  GLsizei _indexCount = 0;
};

}  // namespace render
