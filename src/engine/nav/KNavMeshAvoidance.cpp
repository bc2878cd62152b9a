/*
 * Keeps a list of agents and, on each Update, pushes apart those standing too close, in one pass
 * over the list with the current settings and frame time.
 */
#include "engine/nav/KNavMeshAvoidance.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"

namespace Quarnel::Utils {

KNavMeshAvoidance* KNavMeshAvoidance::Api = nullptr;

void KNavMeshAvoidance::Register(engine::ComponentRegistry& registry) {
  registry.Register<KNavMeshAvoidance>("KNavMeshAvoidance")
      .Field("maxAvoidanceDistance", &KNavMeshAvoidance::maxAvoidanceDistance)
      .Field("strength", &KNavMeshAvoidance::strength)
      .Field("distance", &KNavMeshAvoidance::distance)
      .Field("showDebugGizmos", &KNavMeshAvoidance::showDebugGizmos);
}

void KNavMeshAvoidance::AddAgent(engine::NavMeshAgent* agent) {
  _agents.push_back(agent);
}

void KNavMeshAvoidance::RemoveAgent(engine::NavMeshAgent* agent) {
  // Takes out the first entry only, so an agent added twice stays listed once; the others keep
  // their order, which the pass sums in.
  auto it = std::find(_agents.begin(), _agents.end(), agent);
  if (it != _agents.end()) _agents.erase(it);
}

void KNavMeshAvoidance::Awake() {
  Api = this;
  // Update reads this square, not the field: 3 gives 9.
  _sqrMaxAvoidanceDistance = maxAvoidanceDistance * maxAvoidanceDistance;
}

void KNavMeshAvoidance::OnDestroy() {
  // A later Awake may have put another instance here, which must stay.
  if (Api == this) Api = nullptr;
}

void KNavMeshAvoidance::Update() {
  engine::AvoidanceSettings settings;
  settings.sqrMaxAvoidanceDistance = _sqrMaxAvoidanceDistance;
  settings.strength = strength;
  settings.distance = distance;
  settings.deltaTime = engine::Time::deltaTime();
  _neighbours.Pass(std::span<engine::NavMeshAgent* const>(_agents), settings);
}

}  // namespace Quarnel::Utils
