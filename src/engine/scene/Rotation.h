#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// Euler angles in degrees, applied around Z, then X, then Y (the usual game-engine convention: yaw last).
glm::quat EulerToQuat(const glm::vec3& degrees);
glm::vec3 QuatToEuler(const glm::quat& rotation);
// The rotation whose forward (+Z) looks along direction, with up as close to worldUp as it can be.
glm::quat LookRotation(const glm::vec3& direction, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

}  // namespace engine
