#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/AvoidanceSettings.h"
#include "engine/ReferenceAvoidancePass.h"

namespace engine {

// The crowd-avoidance pass on a uniform grid over the floor, with exactly the result of
// ReferenceAvoidancePass. Agents are binned once per pass where they stand; a cell is as wide as the
// avoidance distance plus the margin of one frame's push, so however the agents move during the pass the
// neighbours of an agent's live position lie in the 3 x 3 cells around it. Each agent sums those of the
// candidates that push it in list order from their live positions, through the same AddAvoidanceTerm
// (a candidate out of reach would add nothing, so only the few that push are put in order). An agent that
// moves farther than the margin (a mesh that put it somewhere else, an agent listed twice) is binned again
// where it now stands, so the guarantee never rests on how far a move goes.
// During a pass an agent's position changes only through its own Move, so the live positions are kept
// here, read once at the start and again after each move (for every listing of the agent): summing reads
// them from one array instead of from each agent. A zero step moves nobody and is not asked of the agent.
template <class Agent>
class AvoidanceGrid {
 public:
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
    Bin(agents, reach + margin);
    const float sqrMargin = margin * margin;
    for (size_t i = 0; i < agents.size(); ++i) {
      Agent* agent = agents[i];
      const glm::vec3 p = _live[i];
      GatherPushers(p, settings);
      glm::vec3 sum(0.0f);
      for (const Pusher& pusher : _pushers)
        AddAvoidanceTerm(p - _live[pusher.entry], pusher.ratio, settings, sum);
      if (!agent->isOnNavMesh()) continue;
      // In a settled crowd nearly every step is zero; the agent's own update keeps it on the mesh.
      const glm::vec3 step = AvoidanceStep(sum, settings);
      if (step == glm::vec3(0.0f)) continue;
      agent->Move(step);
      const glm::vec3 moved = agent->position();
      uint32_t entry = static_cast<uint32_t>(i);
      do {
        _live[entry] = moved;
        const glm::vec2 drift(moved.x - _binned[entry].x, moved.z - _binned[entry].y);
        if (!(glm::dot(drift, drift) <= sqrMargin)) Rebin(entry, moved);
        entry = _twin[entry];
      } while (entry != i);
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

  // Counts the agents per cell and lays the cells out one after another (a counting sort), each cell's
  // entries in list order.
  void Bin(std::span<Agent* const> agents, float cellSize) {
    const size_t n = agents.size();
    _binned.resize(n);
    _live.resize(n);
    _cellOf.resize(n);
    _moved.assign(n, 0);
    _movedEntries.clear();
    glm::vec2 low(INFINITY), high(-INFINITY);
    for (size_t i = 0; i < n; ++i) {
      const glm::vec3 p = agents[i]->position();
      _live[i] = p;
      _binned[i] = {p.x, p.z};
      if (std::isfinite(p.x) && std::isfinite(p.z)) {
        low = glm::min(low, _binned[i]);
        high = glm::max(high, _binned[i]);
      }
    }
    if (!(low.x <= high.x)) low = high = glm::vec2(0.0f);
    _origin = low;
    // A few cells per agent at most: a far straggler widens the cells instead of growing the grid.
    const double maxCells = 4.0 * static_cast<double>(n) + 64.0;
    _cellSize = cellSize;
    for (;;) {
      const double nx = std::floor((static_cast<double>(high.x) - low.x) / _cellSize) + 1.0;
      const double nz = std::floor((static_cast<double>(high.y) - low.y) / _cellSize) + 1.0;
      if (nx * nz <= maxCells) {
        _nx = static_cast<int>(nx);
        _nz = static_cast<int>(nz);
        break;
      }
      _cellSize *= 2.0f;
    }
    const size_t cellCount = static_cast<size_t>(_nx) * static_cast<size_t>(_nz);
    _cellStart.assign(cellCount + 1, 0);
    for (size_t i = 0; i < n; ++i) {
      _cellOf[i] = CellOf(_binned[i]);
      ++_cellStart[_cellOf[i] + 1];
    }
    for (size_t c = 0; c < cellCount; ++c) _cellStart[c + 1] += _cellStart[c];
    _cellEntries.resize(n);
    _fill.assign(_cellStart.begin(), _cellStart.end() - 1);
    for (size_t i = 0; i < n; ++i) _cellEntries[_fill[_cellOf[i]]++] = static_cast<uint32_t>(i);
  }

  // Clamped to the grid, which keeps neighbouring cells neighbours; off-grid and non-finite positions go
  // to the border (a non-finite position is nobody's neighbour anyway).
  int Axis(float coordinate, float origin, int count) const {
    const float f = (coordinate - origin) / _cellSize;
    if (!(f >= 0.0f)) return 0;
    if (f >= static_cast<float>(count - 1)) return count - 1;
    return static_cast<int>(f);
  }
  uint32_t CellOf(const glm::vec2& p) const {
    return static_cast<uint32_t>(Axis(p.y, _origin.y, _nz) * _nx + Axis(p.x, _origin.x, _nx));
  }

  // An entry binned again leaves the cell layout for the short list of moved entries.
  void Rebin(uint32_t entry, const glm::vec3& position) {
    _binned[entry] = {position.x, position.z};
    _cellOf[entry] = CellOf(_binned[entry]);
    if (!_moved[entry]) {
      _moved[entry] = 1;
      _movedEntries.push_back(entry);
    }
  }

  // The entries that push an agent at p, in list order: of the 3 x 3 cells' entries around p and the
  // moved entries near p, those within the avoidance distance (the rest would add nothing), sorted. Each
  // keeps the ratio it was picked by, which is the one its push is summed with.
  void GatherPushers(const glm::vec3& p, const AvoidanceSettings& settings) {
    _pushers.clear();
    const auto consider = [&](uint32_t entry) {
      const float ratio = AvoidanceRatio(p - _live[entry], settings);
      if (ratio <= 1.0f) _pushers.push_back({entry, ratio});
    };
    const int cx = Axis(p.x, _origin.x, _nx);
    const int cz = Axis(p.z, _origin.y, _nz);
    const int x0 = std::max(0, cx - 1), x1 = std::min(_nx - 1, cx + 1);
    for (int z = std::max(0, cz - 1); z <= std::min(_nz - 1, cz + 1); ++z) {
      // The cells of one row are neighbours in the layout: one run of entries.
      const uint32_t from = _cellStart[static_cast<size_t>(z * _nx + x0)];
      const uint32_t to = _cellStart[static_cast<size_t>(z * _nx + x1 + 1)];
      for (uint32_t k = from; k < to; ++k)
        if (!_moved[_cellEntries[k]]) consider(_cellEntries[k]);
    }
    for (uint32_t entry : _movedEntries) {
      const int ex = static_cast<int>(_cellOf[entry] % static_cast<uint32_t>(_nx));
      const int ez = static_cast<int>(_cellOf[entry] / static_cast<uint32_t>(_nx));
      if (std::abs(ex - cx) <= 1 && std::abs(ez - cz) <= 1) consider(entry);
    }
    for (size_t i = 1; i < _pushers.size(); ++i) {
      const Pusher pusher = _pushers[i];
      size_t j = i;
      for (; j > 0 && _pushers[j - 1].entry > pusher.entry; --j) _pushers[j] = _pushers[j - 1];
      _pushers[j] = pusher;
    }
  }

  struct Pusher {
    uint32_t entry;
    float ratio;
  };

  std::vector<Agent*> _lastList;
  std::vector<uint32_t> _twin;
  std::vector<glm::vec2> _binned;
  std::vector<glm::vec3> _live;  // every entry's position as it stands now
  std::vector<uint32_t> _cellOf;
  std::vector<uint32_t> _cellStart;  // entries of cell c: _cellEntries[_cellStart[c] .. _cellStart[c + 1])
  std::vector<uint32_t> _cellEntries;
  std::vector<uint32_t> _fill;
  std::vector<uint8_t> _moved;  // binned again during this pass; found through _movedEntries instead
  std::vector<uint32_t> _movedEntries;
  std::vector<Pusher> _pushers;
  glm::vec2 _origin{0.0f};
  float _cellSize = 1.0f;
  int _nx = 1;
  int _nz = 1;
};

}  // namespace engine
