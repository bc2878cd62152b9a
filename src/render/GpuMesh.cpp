/*
 * Copies a primitive's vertices and indices into GPU buffers once, then draws it as often as
 * wanted by instancing. The constructor records the layout in a vertex array, so Bind is all that
 * DrawInstances needs before it. The GL context must be current for every step, the destructor
 * included.
 */
#include "render/GpuMesh.h"

#include <cstddef>

namespace render {

GpuMesh::GpuMesh(const PrimitiveMesh& mesh)
    : _indexCount(static_cast<GLsizei>(mesh.indices.size())), _closed(mesh.closed) {
  glGenVertexArrays(1, &_vao);
  glGenBuffers(1, &_vbo);
  glGenBuffers(1, &_ebo);
  glBindVertexArray(_vao);
  glBindBuffer(GL_ARRAY_BUFFER, _vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(PrimitiveMesh::Vertex)),
               mesh.vertices.data(), GL_STATIC_DRAW);
  // This binding is stored in the vertex array bound above, so Bind brings the index buffer back
  // as well.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ebo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
               mesh.indices.data(), GL_STATIC_DRAW);
  constexpr GLsizei stride = sizeof(PrimitiveMesh::Vertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(PrimitiveMesh::Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(PrimitiveMesh::Vertex, normal)));
  glBindVertexArray(0);
  // Starts the box at a real vertex: from zero, a mesh spanning 2 to 3 would get a box from 0 to
  // 3. An empty mesh keeps the zero box.
  if (!mesh.vertices.empty()) _boundsMin = _boundsMax = mesh.vertices.front().position;
  for (const PrimitiveMesh::Vertex& vertex : mesh.vertices) {
    _boundsMin = glm::min(_boundsMin, vertex.position);
    _boundsMax = glm::max(_boundsMax, vertex.position);
  }
}

GpuMesh::~GpuMesh() {
  glDeleteVertexArrays(1, &_vao);
  glDeleteBuffers(1, &_vbo);
  glDeleteBuffers(1, &_ebo);
}

void GpuMesh::Bind() const {
  glBindVertexArray(_vao);
}

void GpuMesh::DrawInstances(GLsizei count) const {
  glDrawElementsInstanced(GL_TRIANGLES, _indexCount, GL_UNSIGNED_INT, nullptr, count);
}

}  // namespace render
