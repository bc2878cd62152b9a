#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/AvoidanceLanes.h"
#include "engine/AvoidanceSettings.h"
#include "engine/ReferenceAvoidancePass.h"

namespace engine {

// The crowd-avoidance pass on a uniform grid over the floor, with exactly the result of
// ReferenceAvoidancePass. Agents are binned once per pass where they stand; a cell is as wide as the
// avoidance distance plus the margin of one frame's push, so however the agents move during the pass the
// neighbours of an agent's live position lie in the 3 x 3 cells around it. Each agent sums those of the
// candidates that push it in list order from their live positions, through the same AddAvoidanceTerm
// (a candidate out of reach would add nothing, so only the few that push are marked and summed). An agent
// that moves farther than the margin (a mesh that put it somewhere else, an agent listed twice) is binned
// again where it now stands, so the guarantee never rests on how far a move goes.
// During a pass an agent's position changes only through its own Move, so the live positions are kept
// here, read once at the start and again after each move (for every listing of the agent): summing reads
// them from arrays instead of from each agent. The cells' entries also keep their live positions on the
// floor in cell order, which a row of cells scans four at a time through a loose distance filter (a
// height difference only adds distance); what passes is measured exactly. A small crowd is binned into one
// cell, in list order: its agents scan everyone and sum as they go, which costs less than binning, marking
// and ordering. A zero step moves nobody and is not asked of the agent.
template <class Agent>
class AvoidanceGrid {
 public:
  // Up to this many listings share one cell: scanning everyone four at a time costs less than the
  // grid's bookkeeping, even for a crowd as sparse as the avoidance bench's hundred.
  static constexpr size_t kOneCellCrowd = 256;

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
    _oneCell = agents.size() <= kOneCellCrowd;
    if (_oneCell)
      LoadInListOrder(agents);
    else
      Bin(agents, reach + margin);
    const float sqrMargin = margin * margin;
    // Wider than any squared distance that AvoidanceRatio puts at 1 or below, and so than its part along
    // the floor.
    const float bound = settings.sqrMaxAvoidanceDistance * 1.01f;
    for (size_t i = 0; i < agents.size(); ++i) {
      Agent* agent = agents[i];
      const glm::vec3 p = _live[i];
      const glm::vec3 sum = _oneCell ? SumInListOrder(p, settings, bound) : SumPushers(p, settings, bound);
      if (!agent->isOnNavMesh()) continue;
      // In a settled crowd nearly every step is zero; the agent's own update keeps it on the mesh.
      const glm::vec3 step = AvoidanceStep(sum, settings);
      if (step == glm::vec3(0.0f)) continue;
      agent->Move(step);
      const glm::vec3 moved = agent->position();
      uint32_t entry = static_cast<uint32_t>(i);
      do {
        _live[entry] = moved;
        // In one cell every entry is everyone's candidate wherever it goes.
        if (_oneCell)
          WriteSlot(entry, moved);
        else
          FollowInGrid(entry, moved, sqrMargin);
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

  // One cell, its slots in list order, padded to eight slots more than a whole number of eights.
  void LoadInListOrder(std::span<Agent* const> agents) {
    const size_t n = agents.size();
    _live.resize(n);
    _slotX.assign((n + 7) / 8 * 8 + 8, NAN);
    _slotZ.assign(_slotX.size(), NAN);
    for (size_t i = 0; i < n; ++i) {
      _live[i] = agents[i]->position();
      WriteSlot(static_cast<uint32_t>(i), _live[i]);
    }
  }

  // Counts the agents per cell and lays the cells out one after another (a counting sort), each cell's
  // entries in list order, then copies their positions into that order.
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
    // Three slots of padding let the last group of four read past the end; a NaN passes no filter.
    _slotX.assign(n + 3, NAN);
    _slotZ.assign(n + 3, NAN);
    _slot.resize(n);
    for (uint32_t k = 0; k < n; ++k) {
      _slot[_cellEntries[k]] = k;
      WriteSlot(k, _live[_cellEntries[k]]);
    }
    _offset.resize(n);
    _ratio.resize(n);
    _pushing.assign((n + 63) / 64, 0);
  }

  void WriteSlot(uint32_t slot, const glm::vec3& position) {
    _slotX[slot] = position.x;
    _slotZ[slot] = position.z;
  }

  // An entry of the grid that has moved: its slot follows it while it stays within the margin of where
  // it was binned, and it is binned again when it goes farther.
  void FollowInGrid(uint32_t entry, const glm::vec3& moved, float sqrMargin) {
    const glm::vec2 drift(moved.x - _binned[entry].x, moved.z - _binned[entry].y);
    if (!(glm::dot(drift, drift) <= sqrMargin))
      Rebin(entry, moved);
    else if (!_moved[entry])
      WriteSlot(_slot[entry], moved);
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

  // An entry binned again leaves the cell layout (its slot no longer passes the filter) for the short list
  // of moved entries.
  void Rebin(uint32_t entry, const glm::vec3& position) {
    WriteSlot(_slot[entry], glm::vec3(NAN));
    _binned[entry] = {position.x, position.z};
    _cellOf[entry] = CellOf(_binned[entry]);
    if (!_moved[entry]) {
      _moved[entry] = 1;
      _movedEntries.push_back(entry);
    }
  }

  // The push on an agent at p from a crowd in one cell, whose slots are in list order: for each block of
  // 64 slots, bit k of one mask for each slot that passes the filter (the padding never does), found eight
  // at a time.
  glm::vec3 SumInListOrder(const glm::vec3& p, const AvoidanceSettings& settings, float bound) const {
    const NearLanes near(p, bound);
    const uint32_t n = static_cast<uint32_t>(_live.size());
    glm::vec3 sum(0.0f);
    for (uint32_t block = 0; block < n; block += 64) {
      const float* x = &_slotX[block];
      const float* z = &_slotZ[block];
      const uint32_t size = std::min(n - block, 64u);
      uint64_t candidates = 0;
      for (uint32_t k = 0; k < size; k += 8) {
        const uint64_t eight = near(x + k, z + k) | near(x + k + 4, z + k + 4) << 4;
        candidates |= eight << k;
      }
      const glm::vec3* live = &_live[block];
      for (; candidates != 0; candidates &= candidates - 1)
        AddAvoidancePush(p, live[std::countr_zero(candidates)], settings, sum);
    }
    return sum;
  }

  // The push on an agent at p from the grid: of the 3 x 3 cells' entries around p and the moved entries
  // near p, those within the avoidance distance (the rest would add nothing) are marked in _pushing, with
  // the offset and the ratio their push is summed with (a candidate marked twice is marked the same),
  // then summed in list order.
  glm::vec3 SumPushers(const glm::vec3& p, const AvoidanceSettings& settings, float bound) {
    const auto consider = [&](uint32_t entry) {
      const glm::vec3 d = p - _live[entry];
      const float ratio = AvoidanceRatio(d, settings);
      if (!(ratio <= 1.0f)) return;
      _offset[entry] = d;
      _ratio[entry] = ratio;
      _pushing[entry / 64] |= uint64_t{1} << (entry % 64);
    };
    const NearLanes near(p, bound);
    const int cx = Axis(p.x, _origin.x, _nx);
    const int cz = Axis(p.z, _origin.y, _nz);
    const int x0 = std::max(0, cx - 1), x1 = std::min(_nx - 1, cx + 1);
    for (int z = std::max(0, cz - 1); z <= std::min(_nz - 1, cz + 1); ++z) {
      // The cells of one row are neighbours in the layout: one run of slots.
      const uint32_t from = _cellStart[static_cast<size_t>(z * _nx + x0)];
      const uint32_t to = _cellStart[static_cast<size_t>(z * _nx + x1 + 1)];
      for (uint32_t k = from; k < to; k += 4) {
        uint32_t lanes = near(&_slotX[k], &_slotZ[k]);
        if (to - k < 4) lanes &= (1u << (to - k)) - 1u;
        for (; lanes != 0; lanes &= lanes - 1u)
          consider(_cellEntries[k + static_cast<uint32_t>(std::countr_zero(lanes))]);
      }
    }
    for (uint32_t entry : _movedEntries) {
      const int ex = static_cast<int>(_cellOf[entry] % static_cast<uint32_t>(_nx));
      const int ez = static_cast<int>(_cellOf[entry] / static_cast<uint32_t>(_nx));
      if (std::abs(ex - cx) <= 1 && std::abs(ez - cz) <= 1) consider(entry);
    }
    glm::vec3 sum(0.0f);
    for (uint32_t word = 0; word < _pushing.size(); ++word) {
      for (uint64_t bits = _pushing[word]; bits != 0; bits &= bits - 1) {
        const uint32_t entry = word * 64 + static_cast<uint32_t>(std::countr_zero(bits));
        AddAvoidanceTerm(_offset[entry], _ratio[entry], settings, sum);
      }
      _pushing[word] = 0;
    }
    return sum;
  }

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
  std::vector<float> _slotX, _slotZ;  // the live positions of _cellEntries on the floor, a NaN once moved out
  std::vector<uint32_t> _slot;        // an entry's place in _cellEntries
  std::vector<glm::vec3> _offset;     // a marked pusher's offset p - q and its ratio
  std::vector<float> _ratio;
  std::vector<uint64_t> _pushing;  // bit e: entry e pushes the agent being summed
  bool _oneCell = false;
  glm::vec2 _origin{0.0f};
  float _cellSize = 1.0f;
  int _nx = 1;
  int _nz = 1;
};

}  // namespace engine
