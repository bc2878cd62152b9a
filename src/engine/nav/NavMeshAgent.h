#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>

#include "engine/nav/AgentTurn.h"
#include "engine/scene/Component.h"

namespace engine {

class ComponentRegistry;
class NavMeshWorld;
class WalkCorridor;

enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

// A character that walks the gym's navmesh (NavMeshWorld). With a destination it follows the Detour
// corridor of its path each frame (Update), speeding up and braking at `acceleration` up to `speed`, and
// turns toward its velocity at `angularSpeed`; `Move` is a relative step that slides along the mesh's
// edges and never leaves it. While the component is disabled it neither moves nor turns the node, and the
// node may be moved freely; enabling it again snaps the agent to the nearest point of the mesh. A node
// moved by someone else while the agent is on, or a mesh rebuilt under it, is met the same way: the agent
// finds its place again and plans its path anew (a wall that opened may now let it through).
// Off the mesh (no floor near, or no navmesh at all) the agent does nothing: isOnNavMesh is false,
// SetDestination and Warp give false, Move leaves the node where it is.
class NavMeshAgent : public Component {
 public:
  NavMeshAgent();
  ~NavMeshAgent() override;

  static void Register(ComponentRegistry& registry);

  float speed = 3.5f;
  float angularSpeed = 720.0f;  // degrees per second while turning toward the velocity
  float acceleration = 40.0f;
  // The mesh is baked once for every agent (NavMeshWorld::Settings: radius 0.3, height 1.8); an agent's
  // own height sets how far above and below it the mesh is looked for.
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
  // The world position of the agent's node.
  glm::vec3 position() const { return node().position(); }
  bool isStopped = false;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  // Brings the agent up to date with the mesh and its node; true when it stands on the mesh.
  bool Refresh();
  bool Place(const glm::vec3& near);
  bool Plan();
  void Steer(float deltaTime);
  // The straight path ahead along the corridor (its first corners on a very long path).
  static constexpr int kMaxCorners = 32;
  // A step needs only the next corner, and the path's length only when it may have to brake: the
  // first search of a step stops at the next corner (the agent's own position is the search's first).
  static constexpr int kCornersAhead = 2;
  struct Corners {
    float points[3 * kMaxCorners];
    unsigned char flags[kMaxCorners];
    int first = 0;  // the corners are those from first on, count of them
    int count = 0;
    float length = 0.0f;
    bool endInSight = true;
    // The search went to the path's end or as far as a long one goes: what the full search gives.
    bool whole = true;
    const float* point(int i) const { return &points[3 * (first + i)]; }
  };
  // The corners are a function of the corridor and the mesh alone, so they are searched once per change
  // of the corridor (a move, a new path, a new place) and kept until the next one: an agent pushed a few
  // times in a frame searches once, when it next steers or is asked how far it has to go.
  const Corners& CornersAhead() const;
  const Corners& AllCorners() const;
  const Corners& SearchCorners(int maxCorners) const;
  void CorridorChanged() { _cornersFresh = false; }
  glm::vec3 NextVelocity(const glm::vec3& heading, float desiredSpeed, float deltaTime) const;
  bool StaysShortOfStop(const Corners& ahead, const glm::vec3& heading, float deltaTime) const;
  // Slides the agent along the mesh toward target and puts its node on the floor there.
  void MoveCorridorTo(const glm::vec3& target);
  void WriteNode(const glm::vec3& position);

  NavMeshWorld* _world = nullptr;
  std::unique_ptr<WalkCorridor> _corridor;
  AgentTurn _turn;
  uint64_t _meshVersion = 0;
  glm::vec3 _lastPosition{0.0f};
  bool _onMesh = false;
  bool _hasPath = false;
  NavMeshPathStatus _status = NavMeshPathStatus::PathComplete;
  glm::vec3 _requested{0.0f};
  glm::vec3 _destination{0.0f};
  glm::vec3 _velocity{0.0f};
  mutable Corners _corners;
  mutable bool _cornersFresh = false;
};

}  // namespace engine
