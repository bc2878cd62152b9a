#pragma once

#include <cmath>
#include <glm/glm.hpp>

namespace engine {

// What one crowd-avoidance pass needs to know. An agent type for the passes (AvoidanceNeighbours,
// ReferenceAvoidancePass) offers position(), isOnNavMesh() and Move(offset), as NavMeshAgent does.
struct AvoidanceSettings {
  float sqrMaxAvoidanceDistance = 9.0f;
  float strength = 1.0f;
  float distance = 1.0f;  // push speed, distance units per second
  float deltaTime = 0.0f;
};

// The squared distance d between two agents over the squared avoidance distance: at most 1 when one
// pushes the other.
inline float AvoidanceRatio(const glm::vec3& d, const AvoidanceSettings& settings) {
  return (d.x * d.x + d.y * d.y + d.z * d.z) / settings.sqrMaxAvoidanceDistance;
}

// Adds the push of a neighbour at offset d = p - q, whose AvoidanceRatio is ratio, on an agent at p:
// neighbours nearer than the avoidance distance push along the floor, harder the nearer they are.
inline void AddAvoidanceTerm(const glm::vec3& d, float ratio, const AvoidanceSettings& settings,
                             glm::vec3& sum) {
  if (ratio <= 1.0f) {
    sum.x += d.x * settings.strength * (1.0f - ratio);
    sum.z += d.z * settings.strength * (1.0f - ratio);
  }
}

// Adds the push of a neighbour at q on an agent at p. Every pass adds its terms through AddAvoidanceTerm,
// in list order, so passes that pick their neighbours differently still agree to the last bit.
inline void AddAvoidancePush(const glm::vec3& p, const glm::vec3& q, const AvoidanceSettings& settings,
                             glm::vec3& sum) {
  const glm::vec3 d = p - q;
  AddAvoidanceTerm(d, AvoidanceRatio(d, settings), settings, sum);
}

// The step an agent takes for its summed push: the push's direction at the push speed for one frame.
inline glm::vec3 AvoidanceStep(const glm::vec3& sum, const AvoidanceSettings& settings) {
  const float length = std::sqrt(sum.x * sum.x + sum.y * sum.y + sum.z * sum.z);
  if (length < 0.00001f) return glm::vec3(0.0f);
  return sum / length * settings.distance * settings.deltaTime;
}

}  // namespace engine
