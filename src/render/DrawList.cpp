/*
 * Collects a frame's meshes and turns them into batches over one instance array. The order is
 * Clear, an Add per mesh, then Build; Clear comes first because Add measures depth from the eye it
 * stores.
 */
#include "render/DrawList.h"

#include <algorithm>
#include <utility>

namespace render {

void DrawList::Clear(const glm::vec3& eye, const glm::vec3& viewForward) {
  _eye = eye;
  _forward = viewForward;
  _opaque.clear();
  _transparent.clear();
  _instances.clear();
  _opaqueBatches.clear();
  _transparentBatches.clear();
}

void DrawList::Add(const GpuMesh* mesh, const MeshInstance& instance, bool transparent) {
  // A negative determinant means the transform mirrors, as a scale of (-1, 1, 1) does.
  const bool mirrored = glm::determinant(glm::mat3(instance.model)) < 0.0f;
  const float depth = glm::dot(glm::vec3(instance.model[3]) - _eye, _forward);
  (transparent ? _transparent : _opaque).push_back({mesh, mirrored, depth, instance});
}

void DrawList::Build() {
  _instances.clear();
  _opaqueBatches.clear();
  _transparentBatches.clear();

  // Opaque: by mesh, in the order each mesh first comes, and in the content's order within a mesh.
  std::vector<std::pair<const GpuMesh*, bool>> groups;
  std::vector<size_t> groupOf(_opaque.size());
  for (size_t i = 0; i < _opaque.size(); ++i) {
    const std::pair<const GpuMesh*, bool> key(_opaque[i].mesh, _opaque[i].mirrored);
    // Meshes added as A, B, A get groups 0, 1, 0 and are drawn A, A, B. A mirrored A forms a group
    // of its own.
    auto it = std::find(groups.begin(), groups.end(), key);
    if (it == groups.end()) it = groups.insert(groups.end(), key);
    groupOf[i] = static_cast<size_t>(it - groups.begin());
  }
  _order.clear();
  for (size_t group = 0; group < groups.size(); ++group)
    for (size_t i = 0; i < _opaque.size(); ++i)
      if (groupOf[i] == group) _order.push_back(&_opaque[i]);
  Emit(_order, _opaqueBatches);

  // See-through: far to near, so what is behind shows through.
  _order.clear();
  for (const Entry& e : _transparent) _order.push_back(&e);
  // Stable, so meshes at equal depth keep the order they were added in.
  std::stable_sort(_order.begin(), _order.end(),
                   [](const Entry* a, const Entry* b) { return a->depth > b->depth; });
  Emit(_order, _transparentBatches);
}

void DrawList::Emit(const std::vector<const Entry*>& entries, std::vector<Batch>& batches) {
  for (const Entry* e : entries) {
    // Only the last batch can grow, which keeps the given order: A, A, B, A becomes three batches
    // with counts 2, 1 and 1.
    if (batches.empty() || batches.back().mesh != e->mesh || batches.back().mirrored != e->mirrored)
      batches.push_back({e->mesh, e->mirrored, _instances.size(), 0});
    ++batches.back().count;
    _instances.push_back(e->instance);
  }
}

}  // namespace render
