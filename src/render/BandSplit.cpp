/*
 * Works out which rows a box can cover, then copies each band's instances into one shared array
 * with batches that index into it. The rows passed to Split must follow the order of the list's
 * instances, since both are read with the same index.
 */
#include "render/BandSplit.h"

#include <algorithm>

namespace render {

BandSplit::Rows BandSplit::RowsOf(const glm::vec3& min, const glm::vec3& max,
                                  const glm::mat4& modelViewProjection, int height) {
  const Rows everything{0.0f, static_cast<float>(height)};
  // Starts inside out so that the first corner sets both ends.
  float bottom = static_cast<float>(height);
  float top = 0.0f;
  for (int corner = 0; corner < 8; ++corner) {
    const glm::vec4 local((corner & 1) ? max.x : min.x, (corner & 2) ? max.y : min.y,
                          (corner & 4) ? max.z : min.z, 1.0f);
    const glm::vec4 clip = modelViewProjection * local;
    if (clip.w <= 1e-6f) return everything;
    // Maps -1..1 to 0..height: 0 in a frame of 720 rows is row 360.
    const float row = (clip.y / clip.w * 0.5f + 0.5f) * static_cast<float>(height);
    bottom = std::min(bottom, row);
    top = std::max(top, row);
  }
  return {bottom - 1.0f, top + 1.0f};
}

void BandSplit::Split(const DrawList& list, const std::vector<Rows>& rows, int bands, int bandHeight) {
  _bands.resize(static_cast<size_t>(std::max(bands, 0)));
  _instances.clear();
  for (int b = 0; b < bands; ++b) {
    Band& band = _bands[static_cast<size_t>(b)];
    band.opaque.clear();
    band.transparent.clear();
    const float bottom = static_cast<float>(b * bandHeight);
    const float top = static_cast<float>((b + 1) * bandHeight);
    Keep(list, list.opaqueBatches(), rows, bottom, top, band.opaque);
    Keep(list, list.transparentBatches(), rows, bottom, top, band.transparent);
  }
}

void BandSplit::Keep(const DrawList& list, const std::vector<DrawList::Batch>& from,
                     const std::vector<Rows>& rows, float bottom, float top,
                     std::vector<DrawList::Batch>& into) {
  for (const DrawList::Batch& batch : from) {
    // The batch starts at the shared array's current end; its kept instances follow without gaps.
    DrawList::Batch kept{batch.mesh, batch.mirrored, _instances.size(), 0};
    for (size_t i = batch.first; i < batch.first + batch.count; ++i) {
      // Edges count as touching, so an instance can go to several bands: with bands of 100 rows,
      // rows 95 to 105 reach bands 0 and 1.
      if (rows[i].top < bottom || rows[i].bottom > top) continue;
      _instances.push_back(list.instances()[i]);
      ++kept.count;
    }
    if (kept.count > 0) into.push_back(kept);
  }
}

}  // namespace render
