/*
 * Walks a node in a straight line toward a stored target, one step per Update. SetDestination
 * stores the target and raises the path flag that Update and remainingDistance test; ResetPath and
 * Warp lower it. Positions live in the node itself, so Move and Warp take effect at once, and the
 * next Update measures from there.
 */
#include "engine/NavMeshAgent.h"

#include "engine/Rotation.h"

#include "engine/ComponentRegistry.h"
#include "engine/Node.h"
#include "engine/Time.h"

namespace engine {

// First form, before the navmesh: the agent walks straight to its destination on the floor plane.

void NavMeshAgent::Register(ComponentRegistry& registry) {
  registry.Register<NavMeshAgent>("NavMeshAgent")
      .Field("speed", &NavMeshAgent::speed)
      .Field("angularSpeed", &NavMeshAgent::angularSpeed)
      .Field("acceleration", &NavMeshAgent::acceleration)
      .Field("radius", &NavMeshAgent::radius)
      .Field("height", &NavMeshAgent::height)
      .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
      .Field("updateRotation", &NavMeshAgent::updateRotation);
}

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
  _destination = target;
  _hasPath = true;
  return true;
}

void NavMeshAgent::ResetPath() {
  _hasPath = false;
  _velocity = glm::vec3(0.0f);
}

void NavMeshAgent::Move(const glm::vec3& offset) {
  node().SetPosition(node().position() + offset);
}

bool NavMeshAgent::Warp(const glm::vec3& position) {
  node().SetPosition(position);
  _hasPath = false;
  return true;
}

bool NavMeshAgent::isOnNavMesh() const {
  return _onMesh;
}
bool NavMeshAgent::hasPath() const {
  return _hasPath;
}
bool NavMeshAgent::pathPending() const {
  return false;
}
NavMeshPathStatus NavMeshAgent::pathStatus() const {
  return NavMeshPathStatus::PathComplete;
}
float NavMeshAgent::remainingDistance() const {
  return _hasPath ? glm::length(_destination - node().position()) : 0.0f;
}
glm::vec3 NavMeshAgent::destination() const {
  return _destination;
}
glm::vec3 NavMeshAgent::velocity() const {
  return _velocity;
}

void NavMeshAgent::OnEnable() {
  _onMesh = true;
}
void NavMeshAgent::OnDisable() {
  _onMesh = false;
}

void NavMeshAgent::Update() {
  if (!_hasPath || isStopped) return;
  glm::vec3 to = _destination - node().position();
  float dist = glm::length(to);
  float step = speed * Time::deltaTime();
  // A step that would reach or pass the target lands exactly on it, so the agent cannot overshoot.
  // At speed 3.5 and a 0.02 s frame the step is 0.07: from 0.05 away it snaps, from 1 away it
  // advances 0.07. Past this test dist is above zero, as the divisions below need.
  if (dist <= step || dist < 1e-5f) {
    node().SetPosition(_destination);
    // The path flag stays set on arrival, so hasPath remains true with remainingDistance 0.
    _velocity = glm::vec3(0.0f);
    return;
  }
  _velocity = to / dist * speed;
  node().SetPosition(node().position() + to / dist * step);
  if (updateRotation) node().SetRotation(LookRotation(to / dist));
}

}  // namespace engine
