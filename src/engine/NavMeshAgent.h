#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/Component.h"

namespace engine {

class ComponentRegistry;

enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

// A character that walks the gym's navmesh. With a destination it follows the corridor of its path each
// frame (Update) at `speed` and turns toward its velocity; `Move` is a relative step that slides along the
// mesh's edges and never leaves it. While the component is disabled it neither moves nor turns the node,
// and the node may be moved freely; enabling it again snaps the agent to the nearest point of the mesh.
class NavMeshAgent : public Component {
 public:
  static void Register(ComponentRegistry& registry);

  float speed = 3.5f;
  float angularSpeed = 720.0f;  // degrees per second while turning toward the velocity
  float acceleration = 40.0f;
  float radius = 0.3f;
  float height = 1.8f;
  float stoppingDistance = 0.0f;
  bool updateRotation = true;

  // Plans a path to the point of the mesh nearest to target (a target off the mesh resolves to the nearest
  // reachable point). False when no mesh is near the agent or the target.
  bool SetDestination(const glm::vec3& target);
  void ResetPath();
  // Moves by offset, sliding along walls; the node ends on the mesh.
  void Move(const glm::vec3& offset);
  // Puts the agent at the point of the mesh nearest to position. False when there is none.
  bool Warp(const glm::vec3& position);

  bool isOnNavMesh() const;
  bool hasPath() const;
  bool pathPending() const;
  NavMeshPathStatus pathStatus() const;
  // Along the path still to walk; 0 without a path.
  float remainingDistance() const;
  // The destination as resolved onto the mesh.
  glm::vec3 destination() const;
  glm::vec3 velocity() const;
  bool isStopped = false;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  bool _onMesh = false;
  bool _hasPath = false;
  glm::vec3 _destination{0.0f};
  glm::vec3 _velocity{0.0f};
  std::vector<glm::vec3> _corners;
  size_t _nextCorner = 0;
};

}  // namespace engine
