#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "engine/AvoidanceSettings.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

// Four neighbours at a time, each a position at[k] followed by four more readable bytes (the next
// position's x, a slot's entry, padding): the measures a crowd-avoidance pass takes of them, lane by lane.
struct FourPositions {
  const glm::vec3* at[4];
};

// What AddAvoidancePush adds for each of four neighbours of an agent at p: terms x[k] and z[k] are its
// terms when bit k of the mask PushLanes returns is set (the neighbour pushes), and -0 otherwise, which
// adds nothing to any sum. Every lane does the very operations of AddAvoidancePush in the same order, so
// a term is the same to the last bit; only the adding up in list order is left to the pass. A NaN
// coordinate never pushes.
struct AvoidanceTerms4 {
  float x[4];
  float z[4];
};

inline uint32_t PushLanesPortable(const FourPositions& q, const glm::vec3& p,
                                  const AvoidanceSettings& settings, AvoidanceTerms4& terms) {
  uint32_t lanes = 0;
  for (uint32_t k = 0; k < 4; ++k) {
    const glm::vec3 d = p - *q.at[k];
    const float ratio = AvoidanceRatio(d, settings);
    const bool pushes = ratio <= 1.0f;
    terms.x[k] = pushes ? d.x * settings.strength * (1.0f - ratio) : -0.0f;
    terms.z[k] = pushes ? d.z * settings.strength * (1.0f - ratio) : -0.0f;
    if (pushes) lanes |= 1u << k;
  }
  return lanes;
}

// Bit k set when neighbour k is within the square root of sqrBound of p, measured in full 3D.
inline uint32_t NearLanesPortable(const FourPositions& q, const glm::vec3& p, float sqrBound) {
  uint32_t lanes = 0;
  for (uint32_t k = 0; k < 4; ++k) {
    const glm::vec3 d = p - *q.at[k];
    if (d.x * d.x + d.y * d.y + d.z * d.z <= sqrBound) lanes |= 1u << k;
  }
  return lanes;
}

#if defined(__SSE2__)
// The same with the four lanes in one register each (each neighbour's row of four floats is loaded and
// turned into lanes): SSE's arithmetic rounds each lane as the scalar instructions do.
class AvoidanceLanesSse {
 public:
  AvoidanceLanesSse(const glm::vec3& p, const AvoidanceSettings& settings)
      : _px(_mm_set1_ps(p.x)),
        _py(_mm_set1_ps(p.y)),
        _pz(_mm_set1_ps(p.z)),
        _sqrDistance(_mm_set1_ps(settings.sqrMaxAvoidanceDistance)),
        _strength(_mm_set1_ps(settings.strength)) {}

  uint32_t Push(const FourPositions& q, AvoidanceTerms4& terms) const {
    __m128 dx, dy, dz;
    Offsets(q, dx, dy, dz);
    const __m128 one = _mm_set1_ps(1.0f);
    const __m128 ratio = _mm_div_ps(SquaredLength(dx, dy, dz), _sqrDistance);
    const __m128 weight = _mm_sub_ps(one, ratio);
    const __m128 pushes = _mm_cmple_ps(ratio, one);
    const __m128 none = _mm_andnot_ps(pushes, _mm_set1_ps(-0.0f));
    const auto term = [&](__m128 d) {
      return _mm_or_ps(_mm_and_ps(pushes, _mm_mul_ps(_mm_mul_ps(d, _strength), weight)), none);
    };
    _mm_storeu_ps(terms.x, term(dx));
    _mm_storeu_ps(terms.z, term(dz));
    return static_cast<uint32_t>(_mm_movemask_ps(pushes));
  }

  uint32_t Near(const FourPositions& q, float sqrBound) const {
    __m128 dx, dy, dz;
    Offsets(q, dx, dy, dz);
    return static_cast<uint32_t>(
        _mm_movemask_ps(_mm_cmple_ps(SquaredLength(dx, dy, dz), _mm_set1_ps(sqrBound))));
  }

 private:
  void Offsets(const FourPositions& q, __m128& dx, __m128& dy, __m128& dz) const {
    __m128 x = _mm_loadu_ps(&q.at[0]->x), y = _mm_loadu_ps(&q.at[1]->x);
    __m128 z = _mm_loadu_ps(&q.at[2]->x), rest = _mm_loadu_ps(&q.at[3]->x);
    _MM_TRANSPOSE4_PS(x, y, z, rest);
    dx = _mm_sub_ps(_px, x);
    dy = _mm_sub_ps(_py, y);
    dz = _mm_sub_ps(_pz, z);
  }
  static __m128 SquaredLength(__m128 dx, __m128 dy, __m128 dz) {
    return _mm_add_ps(_mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy)), _mm_mul_ps(dz, dz));
  }

  __m128 _px, _py, _pz, _sqrDistance, _strength;
};
using AvoidanceLanes = AvoidanceLanesSse;
#else
class AvoidanceLanesScalar {
 public:
  AvoidanceLanesScalar(const glm::vec3& p, const AvoidanceSettings& settings) : _p(p), _settings(settings) {}
  uint32_t Push(const FourPositions& q, AvoidanceTerms4& terms) const {
    return PushLanesPortable(q, _p, _settings, terms);
  }
  uint32_t Near(const FourPositions& q, float sqrBound) const { return NearLanesPortable(q, _p, sqrBound); }

 private:
  glm::vec3 _p;
  AvoidanceSettings _settings;
};
using AvoidanceLanes = AvoidanceLanesScalar;
#endif

}  // namespace engine
