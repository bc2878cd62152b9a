#pragma once

#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

namespace render {

class GpuMesh;

// What the lit shader reads per drawn mesh, in the layout of its instance attributes.
struct MeshInstance {
  glm::mat4 model;
  glm::mat3 normalMatrix;
  glm::vec4 color;
};

// The meshes of one frame, sorted into instanced draws. Opaque meshes are grouped by mesh, one draw per
// mesh (and winding), and keep the content's order within it: a floor comes before what stands on it, so
// where the two touch the depth test's tie goes to the thing on top, as it always has. See-through meshes
// go back to front and only neighbours that share a mesh are merged.
class DrawList {
 public:
  struct Batch {
    const GpuMesh* mesh;
    bool mirrored;  // a mirroring transform turns the triangles' winding around
    size_t first;   // index into instances()
    size_t count;
  };

  // Starts a frame seen from `eye` along `viewForward`.
  void Clear(const glm::vec3& eye, const glm::vec3& viewForward);
  // A mesh the instance's model matrix places in the world, in the content's order.
  void Add(const GpuMesh* mesh, const MeshInstance& instance, bool transparent);
  // Sorts and groups what was added: opaque batches first, then see-through ones, in drawing order.
  void Build();

  const std::vector<MeshInstance>& instances() const { return _instances; }
  const std::vector<Batch>& opaqueBatches() const { return _opaqueBatches; }
  const std::vector<Batch>& transparentBatches() const { return _transparentBatches; }
  size_t meshCount() const { return _opaque.size() + _transparent.size(); }

 private:
  struct Entry {
    const GpuMesh* mesh;
    bool mirrored;
    float depth;  // of the centre along the view
    MeshInstance instance;
  };

  void Emit(const std::vector<const Entry*>& entries, std::vector<Batch>& batches);

  glm::vec3 _eye{0.0f};
  glm::vec3 _forward{0.0f, 0.0f, 1.0f};
  std::vector<Entry> _opaque;
  std::vector<Entry> _transparent;
  std::vector<const Entry*> _order;
  std::vector<MeshInstance> _instances;
  std::vector<Batch> _opaqueBatches;
  std::vector<Batch> _transparentBatches;
};

}  // namespace render
