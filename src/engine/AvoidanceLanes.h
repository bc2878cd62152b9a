#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

// Four neighbour candidates at a time, their spots on the floor in two arrays (x[0..3], z[0..3]): bit k of
// the result is set when candidate k's squared distance from p along the floor is at most bound. A filter
// only: the pass measures every candidate it lets through again exactly, so the bound is taken a little
// wider than the avoidance distance and a lane may round either way without losing a neighbour. A NaN
// coordinate never passes.
inline uint32_t NearLanesPortable(const float* x, const float* z, const glm::vec3& p, float bound) {
  uint32_t lanes = 0;
  for (uint32_t k = 0; k < 4; ++k) {
    const float dx = x[k] - p.x, dz = z[k] - p.z;
    if (dx * dx + dz * dz <= bound) lanes |= 1u << k;
  }
  return lanes;
}

#if defined(__SSE2__)
// The same filter with the four lanes in one register each.
struct NearLanesSse {
  NearLanesSse(const glm::vec3& p, float bound)
      : px(_mm_set1_ps(p.x)), pz(_mm_set1_ps(p.z)), limit(_mm_set1_ps(bound)) {}
  uint32_t operator()(const float* x, const float* z) const {
    const __m128 dx = _mm_sub_ps(_mm_loadu_ps(x), px);
    const __m128 dz = _mm_sub_ps(_mm_loadu_ps(z), pz);
    const __m128 d2 = _mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dz, dz));
    return static_cast<uint32_t>(_mm_movemask_ps(_mm_cmple_ps(d2, limit)));
  }
  __m128 px, pz, limit;
};
using NearLanes = NearLanesSse;
#else
struct NearLanesScalar {
  NearLanesScalar(const glm::vec3& p, float bound) : at(p), limit(bound) {}
  uint32_t operator()(const float* x, const float* z) const { return NearLanesPortable(x, z, at, limit); }
  glm::vec3 at;
  float limit;
};
using NearLanes = NearLanesScalar;
#endif

}  // namespace engine
