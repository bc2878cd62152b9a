#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// What a node's own local transform does to a point, for the shortcuts that Node's TransformPoint,
// InverseTransformPoint and SetPosition take. Each shortcut gives exactly the bits of the full step
// (scale, turn, offset), which is why the kept world values never depend on which way they were found.
//
// Most nodes above a character or a place only hold their children: no turn, unit scale and often a
// zero offset. Such a "shift-only" node moves a finite point by its offset, and the full step gives
// exactly that sum: every product with the turn's zero axis is a zero, which leaves each non-zero
// component as it was, and adding the offset then gives the sum's bits, even for a zero's sign
// (-0 + +0 is +0 both ways). The way back is the same: (point - offset) + 0. An offset with a negative
// zero (-0 + -0 stays -0 where the full step gives +0), or a point that is not finite (0 * inf is NaN in
// the full step), takes the full step. An "identity" node is shift-only with a +0 offset: it only turns
// -0 into +0, which a second one does not change.
//
// A node whose offset has no negative zero and whose turn and scale are finite sends its local origin
// (+0, +0, +0) exactly to its offset: scaling and turning a zero give zeros, and the offset plus a zero
// is the offset. So TransformPoint of the origin is the node's own position, which is kept.
class LocalTransformKind {
 public:
  // Not worked out yet: what a node holds after every change of a local value.
  LocalTransformKind() = default;
  static LocalTransformKind Of(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale);

  bool known() const { return _bits & kKnown; }
  bool keepsOrigin() const { return _bits & kKeepsOrigin; }
  bool shiftOnly() const { return _bits & kShiftOnly; }
  bool identity() const { return _bits & kIdentity; }

  // Inline, as every position read asks them. The shortcuts are taken only for points without an
  // infinity or a NaN...
  static bool IsFinite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
  }
  // ...and the origin shortcut only for the origin with every zero positive.
  static bool IsPositiveZero(const glm::vec3& v) {
    return (std::bit_cast<uint32_t>(v.x) | std::bit_cast<uint32_t>(v.y) | std::bit_cast<uint32_t>(v.z)) == 0u;
  }

 private:
  enum Bit : uint8_t { kKnown = 1, kKeepsOrigin = 2, kShiftOnly = 4, kIdentity = 8 };

  uint8_t _bits = 0;
};

}  // namespace engine
