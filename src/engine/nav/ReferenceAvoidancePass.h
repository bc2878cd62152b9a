#pragma once

#include <span>

#include "engine/nav/AvoidanceSettings.h"

namespace engine {

// The crowd-avoidance pass as written: every agent against every agent (itself included), in list order,
// each agent already moved when the next one is summed. Quadratic; AvoidanceNeighbours gives the same result
// quickly, and this stays as the measure it is checked and timed against.
template <class Agent>
void ReferenceAvoidancePass(std::span<Agent* const> agents, const AvoidanceSettings& settings) {
  for (Agent* agent : agents) {
    const glm::vec3 p = agent->position();
    glm::vec3 sum(0.0f);
    for (Agent* other : agents) AddAvoidancePush(p, other->position(), settings, sum);
    if (agent->isOnNavMesh()) agent->Move(AvoidanceStep(sum, settings));
  }
}

}  // namespace engine
