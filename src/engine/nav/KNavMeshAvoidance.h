#pragma once

#include <vector>

#include "engine/nav/AvoidanceNeighbours.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/Component.h"

namespace engine {
class ComponentRegistry;
}

namespace Quarnel::Utils {

// Keeps the characters of a scene from standing in each other: once a frame every registered agent is
// pushed away from its neighbours (those within maxAvoidanceDistance) along the floor at `distance` per
// second, in list order, each agent already moved when the next one is summed. Agents off the mesh push
// but are not pushed. One per scene; Api is the one created last.
class KNavMeshAvoidance : public engine::Component {
 public:
  static void Register(engine::ComponentRegistry& registry);

  static KNavMeshAvoidance* Api;

  float maxAvoidanceDistance = 3.0f;
  float strength = 1.0f;
  float distance = 1.0f;
  // Pushes as debug rays; the engine has no debug-line layer to draw them on yet.
  bool showDebugGizmos = true;

  // Appends; an agent added twice is pushed twice.
  void AddAgent(engine::NavMeshAgent* agent);
  // Removes the first occurrence.
  void RemoveAgent(engine::NavMeshAgent* agent);
  float Distance() const { return distance; }
  const std::vector<engine::NavMeshAgent*>& agents() const { return _agents; }

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  std::vector<engine::NavMeshAgent*> _agents;
  float _sqrMaxAvoidanceDistance = 9.0f;
  engine::AvoidanceNeighbours<engine::NavMeshAgent> _neighbours;
};

}  // namespace Quarnel::Utils
