#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "engine/nav/AvoidanceSettings.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

// Four neighbours at a time, each a position at[k] followed by four more readable bytes (the next
// position's x, a slot's entry, padding): what a crowd-avoidance pass measures lane by lane.
struct FourPositions {
  const glm::vec3* at[4];
};

// The push on an agent at p, summed four neighbours at a time in lane order: exactly what AddAvoidancePush
// adds for each neighbour in turn, starting from a zero sum.
class PushSumPortable {
 public:
  PushSumPortable(const glm::vec3& p, const AvoidanceSettings& settings) : _p(p), _settings(settings) {}
  void Add(const FourPositions& q) {
    for (const glm::vec3* at : q.at) AddAvoidancePush(_p, *at, _settings, _sum);
  }
  glm::vec3 sum() const { return _sum; }

 private:
  glm::vec3 _p;
  AvoidanceSettings _settings;
  glm::vec3 _sum{0.0f};
};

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
// Each neighbour's row of four floats is loaded and turned into lanes, and every lane does the very
// operations of AddAvoidancePush in the same order (SSE rounds each lane as the scalar instructions do),
// so each term is the same to the last bit. A neighbour that does not push gives -0, which adds nothing
// to any sum (not even to a zero's sign), so the four terms are added in lane order without a branch; the
// running sum keeps x and z side by side in one register.
inline void LoadOffsets(const FourPositions& q, __m128 px, __m128 py, __m128 pz, __m128& dx, __m128& dy,
                        __m128& dz) {
  __m128 x = _mm_loadu_ps(&q.at[0]->x), y = _mm_loadu_ps(&q.at[1]->x);
  __m128 z = _mm_loadu_ps(&q.at[2]->x), rest = _mm_loadu_ps(&q.at[3]->x);
  _MM_TRANSPOSE4_PS(x, y, z, rest);
  dx = _mm_sub_ps(px, x);
  dy = _mm_sub_ps(py, y);
  dz = _mm_sub_ps(pz, z);
}
inline __m128 SquaredLengths(__m128 dx, __m128 dy, __m128 dz) {
  return _mm_add_ps(_mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy)), _mm_mul_ps(dz, dz));
}

class PushSumSse {
 public:
  PushSumSse(const glm::vec3& p, const AvoidanceSettings& settings)
      : _px(_mm_set1_ps(p.x)),
        _py(_mm_set1_ps(p.y)),
        _pz(_mm_set1_ps(p.z)),
        _sqrDistance(_mm_set1_ps(settings.sqrMaxAvoidanceDistance)),
        _strength(_mm_set1_ps(settings.strength)) {}
  void Add(const FourPositions& q) {
    __m128 dx, dy, dz;
    LoadOffsets(q, _px, _py, _pz, dx, dy, dz);
    const __m128 one = _mm_set1_ps(1.0f);
    const __m128 ratio = _mm_div_ps(SquaredLengths(dx, dy, dz), _sqrDistance);
    const __m128 weight = _mm_sub_ps(one, ratio);
    const __m128 pushes = _mm_cmple_ps(ratio, one);
    const __m128 none = _mm_andnot_ps(pushes, _mm_set1_ps(-0.0f));
    const auto term = [&](__m128 d) {
      return _mm_or_ps(_mm_and_ps(pushes, _mm_mul_ps(_mm_mul_ps(d, _strength), weight)), none);
    };
    const __m128 x = term(dx), z = term(dz);
    const __m128 first = _mm_unpacklo_ps(x, z);   // x0 z0 x1 z1
    const __m128 second = _mm_unpackhi_ps(x, z);  // x2 z2 x3 z3
    _sum = _mm_add_ps(_sum, first);
    _sum = _mm_add_ps(_sum, _mm_movehl_ps(first, first));
    _sum = _mm_add_ps(_sum, second);
    _sum = _mm_add_ps(_sum, _mm_movehl_ps(second, second));
  }
  glm::vec3 sum() const {
    alignas(16) float lanes[4];
    _mm_store_ps(lanes, _sum);
    return {lanes[0], 0.0f, lanes[1]};
  }

 private:
  __m128 _px, _py, _pz, _sqrDistance, _strength;
  __m128 _sum = _mm_setzero_ps();  // x, z and two lanes that are not read
};
using PushSum = PushSumSse;

class NearLanesSse {
 public:
  NearLanesSse(const glm::vec3& p, float sqrBound)
      : _px(_mm_set1_ps(p.x)), _py(_mm_set1_ps(p.y)), _pz(_mm_set1_ps(p.z)), _bound(_mm_set1_ps(sqrBound)) {}
  uint32_t operator()(const FourPositions& q) const {
    __m128 dx, dy, dz;
    LoadOffsets(q, _px, _py, _pz, dx, dy, dz);
    return static_cast<uint32_t>(_mm_movemask_ps(_mm_cmple_ps(SquaredLengths(dx, dy, dz), _bound)));
  }

 private:
  __m128 _px, _py, _pz, _bound;
};
using NearLanes = NearLanesSse;
#else
using PushSum = PushSumPortable;

class NearLanesScalar {
 public:
  NearLanesScalar(const glm::vec3& p, float sqrBound) : _p(p), _bound(sqrBound) {}
  uint32_t operator()(const FourPositions& q) const { return NearLanesPortable(q, _p, _bound); }

 private:
  glm::vec3 _p;
  float _bound;
};
using NearLanes = NearLanesScalar;
#endif

}  // namespace engine
