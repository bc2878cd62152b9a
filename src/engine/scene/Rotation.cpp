/*
 * Converts between Euler degrees and quaternions, and builds a facing rotation from a direction.
 * Both conversions rest on the order qy * qx * qz, so changing it in one means deriving the other
 * again.
 */
#include "engine/scene/Rotation.h"

#include <cmath>

namespace engine {

glm::quat EulerToQuat(const glm::vec3& degrees) {
  const glm::vec3 r = glm::radians(degrees);
  const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  return glm::normalize(qy * qx * qz);
}

glm::vec3 QuatToEuler(const glm::quat& q) {
  // Inverse of qy * qx * qz: read the angles off the rotation matrix.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // m[col][row]
  const float sinX = glm::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sinX);
  float y = 0.0f;
  float z = 0.0f;
  // Near x = ±90 degrees, y and z turn about the same axis and both pairs of atan2 arguments
  // shrink towards zero; z then stays 0 and y carries the whole turn.
  if (std::abs(sinX) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    y = std::atan2(-m[0][2], m[0][0]);
  }
  glm::vec3 deg = glm::degrees(glm::vec3(x, y, z));
  // A result of -90 comes back as 270.
  for (int i = 0; i < 3; ++i)
    if (deg[i] < 0.0f) deg[i] += 360.0f;
  return deg;
}

glm::quat LookRotation(const glm::vec3& direction, const glm::vec3& worldUp) {
  const float len = glm::length(direction);
  if (len < 1e-6f) return glm::quat(1, 0, 0, 0);
  const glm::vec3 f = direction / len;
  glm::vec3 up = worldUp;
  // Straight up is its own normal, to the bit; characters turn about it every frame.
  const bool straightUp = up.x == 0.0f && up.y == 1.0f && up.z == 0.0f;
  // A direction nearly parallel to up would make the cross product below almost zero; looking
  // along +Y takes +Z instead.
  if (std::abs(glm::dot(f, straightUp ? up : glm::normalize(up))) > 0.9999f) up = glm::vec3(0, 0, 1);
  const glm::vec3 r = glm::normalize(glm::cross(up, f));
  const glm::vec3 u = glm::cross(f, r);
  glm::mat3 m;
  m[0] = r;
  m[1] = u;
  m[2] = f;
  return glm::normalize(glm::quat_cast(m));
}

}  // namespace engine
