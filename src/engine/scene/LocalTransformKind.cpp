/*
 * Sorts a local transform into nested kinds: identity implies shift-only, which implies keeping
 * the origin.
 */
#include "engine/scene/LocalTransformKind.h"

#include <bit>
#include <cmath>

namespace engine {
namespace {

// Compares bits because -0.0f == 0.0f is true.
bool IsNegativeZero(float f) {
  return std::bit_cast<uint32_t>(f) == 0x80000000u;
}

}  // namespace

LocalTransformKind LocalTransformKind::Of(const glm::vec3& p, const glm::quat& r, const glm::vec3& scale) {
  const bool plainOffset = !IsNegativeZero(p.x) && !IsNegativeZero(p.y) && !IsNegativeZero(p.z);
  LocalTransformKind kind;
  kind._bits = kKnown;
  if (plainOffset && IsFinite(scale) && std::isfinite(r.w) && IsFinite(glm::vec3(r.x, r.y, r.z)))
    kind._bits |= kKeepsOrigin;
  // Exact comparison: a turn with w = -1 rotates nothing either, yet does not count as shift-only.
  if (plainOffset && r.w == 1.0f && r.x == 0.0f && r.y == 0.0f && r.z == 0.0f && scale == glm::vec3(1.0f)) {
    kind._bits |= kShiftOnly;
    if (IsPositiveZero(p)) kind._bits |= kIdentity;
  }
  return kind;
}

}  // namespace engine
