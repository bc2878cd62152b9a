#pragma once

#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

#include "render/DrawList.h"

namespace render {

// A frame drawn in bands of rows (see RenderTarget) would push every mesh through every band. The split
// gives each band only the instances that can reach into it, in the list's own drawing order, so the
// meshes are shaded about once however many bands there are.
class BandSplit {
 public:
  // Rows of the frame, from the bottom, that something may cover: bottom <= row <= top.
  struct Rows {
    float bottom;
    float top;
  };
  struct Band {
    std::vector<DrawList::Batch> opaque;
    std::vector<DrawList::Batch> transparent;
  };

  // The rows of a frame `height` rows tall that a box from `min` to `max` (in the mesh's space) can cover
  // once `modelViewProjection` places it, with a row to spare each side; all of them when a corner lies
  // behind the eye, where the projection folds over.
  static Rows RowsOf(const glm::vec3& min, const glm::vec3& max, const glm::mat4& modelViewProjection,
                     int height);

  // Keeps, for each of `bands` bands of `bandHeight` rows (band 0 at the bottom), the list's instances
  // whose rows (one entry per instance of list.instances()) reach into it.
  void Split(const DrawList& list, const std::vector<Rows>& rows, int bands, int bandHeight);

  const std::vector<Band>& bands() const { return _bands; }
  // The instances of every band, band after band; the bands' batches index into it.
  const std::vector<MeshInstance>& instances() const { return _instances; }

 private:
  void Keep(const DrawList& list, const std::vector<DrawList::Batch>& from, const std::vector<Rows>& rows,
            float bottom, float top, std::vector<DrawList::Batch>& into);

  std::vector<Band> _bands;
  std::vector<MeshInstance> _instances;
};

}  // namespace render
