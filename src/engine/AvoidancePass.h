#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/AvoidanceGrid.h"
#include "engine/AvoidanceSettings.h"
#include "engine/ReferenceAvoidancePass.h"
#include "engine/SmallCrowdAvoidance.h"

namespace engine {

// The crowd-avoidance pass that KNavMeshAvoidance runs, with exactly the result of
// ReferenceAvoidancePass: each agent sums the candidates that push it in list order from their live
// positions, through the same AddAvoidanceTerm, and moves before the next one is summed. Who is a
// candidate is the part that is quick: a small crowd (SmallCrowdAvoidance) scans everyone, a large one
// (AvoidanceGrid) only the cells around the agent.
// During a pass an agent's position changes only through its own Move, so the live positions are kept by
// the way of summing, read once at the start and again after each move (for every listing of the agent):
// summing reads them from arrays instead of from each agent. A zero step moves nobody and is not asked of
// the agent.
template <class Agent>
class AvoidancePass {
 public:
  // Up to this many listings are a small crowd: scanning everyone costs less than the grid's bookkeeping,
  // even for a crowd as sparse as the avoidance bench's hundred.
  static constexpr size_t kSmallCrowd = 256;

  void Pass(std::span<Agent* const> agents, const AvoidanceSettings& settings) {
    if (agents.empty()) return;
    // d2 / sqr <= 1 can hold for a distance a rounding step over the avoidance distance: widen the reach.
    const float reach = std::sqrt(settings.sqrMaxAvoidanceDistance) * 1.001f;
    // A frame's push, with room for the rounding of a step and of the position it lands on: an ordinary
    // step must not count as a jump, or nearly every agent of a busy crowd would be binned again.
    const float margin = std::abs(settings.distance * settings.deltaTime) * 1.01f;
    if (!std::isfinite(reach) || !std::isfinite(margin) || !(reach > 0.0f)) {
      // No finite neighbourhood to bin by: everyone is everyone's candidate.
      ReferenceAvoidancePass(agents, settings);
      return;
    }
    FindListedTwice(agents);
    if (agents.size() <= kSmallCrowd) {
      _smallCrowd.Load(agents);
      PushInListOrder(agents, settings, _smallCrowd);
    } else {
      _grid.Load(agents, reach + margin, margin);
      PushInListOrder(agents, settings, _grid);
    }
  }

 private:
  // Links the entries of an agent listed more than once (a ring through _twin), recomputed only when
  // the list changes.
  void FindListedTwice(std::span<Agent* const> agents) {
    if (std::equal(agents.begin(), agents.end(), _lastList.begin(), _lastList.end())) return;
    _lastList.assign(agents.begin(), agents.end());
    const size_t n = agents.size();
    std::vector<std::pair<Agent*, uint32_t>> sorted(n);
    for (size_t i = 0; i < n; ++i) sorted[i] = {agents[i], static_cast<uint32_t>(i)};
    std::sort(sorted.begin(), sorted.end());
    _twin.resize(n);
    for (size_t start = 0; start < n;) {
      size_t end = start + 1;
      while (end < n && sorted[end].first == sorted[start].first) ++end;
      for (size_t k = start; k < end; ++k)
        _twin[sorted[k].second] = sorted[k + 1 < end ? k + 1 : start].second;
      start = end;
    }
  }

  template <class Crowd>
  void PushInListOrder(std::span<Agent* const> agents, const AvoidanceSettings& settings, Crowd& crowd) {
    // Wider than any squared distance that AvoidanceRatio puts at 1 or below, and so than its part along
    // the floor.
    const float bound = settings.sqrMaxAvoidanceDistance * 1.01f;
    for (size_t i = 0; i < agents.size(); ++i) {
      Agent* agent = agents[i];
      const glm::vec3 p = crowd.Live(i);
      const glm::vec3 sum = crowd.Sum(p, settings, bound);
      if (!agent->isOnNavMesh()) continue;
      // In a settled crowd nearly every step is zero; the agent's own update keeps it on the mesh.
      const glm::vec3 step = AvoidanceStep(sum, settings);
      if (step == glm::vec3(0.0f)) continue;
      agent->Move(step);
      const glm::vec3 moved = agent->position();
      uint32_t entry = static_cast<uint32_t>(i);
      do {
        crowd.Follow(entry, moved);
        entry = _twin[entry];
      } while (entry != i);
    }
  }

  std::vector<Agent*> _lastList;
  std::vector<uint32_t> _twin;
  SmallCrowdAvoidance<Agent> _smallCrowd;
  AvoidanceGrid<Agent> _grid;
};

}  // namespace engine
