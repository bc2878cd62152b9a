#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/AvoidanceLanes.h"
#include "engine/AvoidanceSettings.h"

namespace engine {

// The way AvoidancePass sums a large crowd: a uniform grid over the floor. Agents are binned once per
// pass where they stand; a cell is as wide as the avoidance distance plus the margin of one frame's push,
// so however the agents move during the pass the neighbours of an agent's live position lie in the 3 x 3
// cells around it. Of those, only the candidates that push it are marked (one out of reach would add
// nothing) and then summed in list order. An agent that moves farther than the margin (a mesh that put it
// somewhere else, an agent listed twice) is binned again where it now stands, so the guarantee never
// rests on how far a move goes. The cells' entries keep their live positions on the floor in cell order,
// which a row of cells scans four at a time through the loose distance filter.
template <class Agent>
class AvoidanceGrid {
 public:
  // Counts the agents per cell and lays the cells out one after another (a counting sort), each cell's
  // entries in list order, then copies their positions into that order. margin is one frame's push.
  void Load(std::span<Agent* const> agents, float cellSize, float margin) {
    _sqrMargin = margin * margin;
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

  const glm::vec3& Live(size_t entry) const { return _live[entry]; }

  // The push on an agent at p: of the 3 x 3 cells' entries around p and the moved entries near p, those
  // within the avoidance distance (the rest would add nothing) are marked in _pushing, with the offset and
  // the ratio their push is summed with (a candidate marked twice is marked the same), then summed in list
  // order.
  glm::vec3 Sum(const glm::vec3& p, const AvoidanceSettings& settings, float bound) {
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

  // An entry that has moved: its slot follows it while it stays within the margin of where it was binned,
  // and it is binned again when it goes farther.
  void Follow(uint32_t entry, const glm::vec3& moved) {
    _live[entry] = moved;
    const glm::vec2 drift(moved.x - _binned[entry].x, moved.z - _binned[entry].y);
    if (!(glm::dot(drift, drift) <= _sqrMargin))
      Rebin(entry, moved);
    else if (!_moved[entry])
      WriteSlot(_slot[entry], moved);
  }

 private:
  void WriteSlot(uint32_t slot, const glm::vec3& position) {
    _slotX[slot] = position.x;
    _slotZ[slot] = position.z;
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
  glm::vec2 _origin{0.0f};
  float _cellSize = 1.0f;
  float _sqrMargin = 0.0f;
  int _nx = 1;
  int _nz = 1;
};

}  // namespace engine
