#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>
#include <utility>
#include <vector>

#include "engine/nav/AvoidanceLanes.h"
#include "engine/nav/AvoidanceSettings.h"
#include "engine/nav/ReferenceAvoidancePass.h"

namespace engine {

// The crowd-avoidance pass with exactly the result of ReferenceAvoidancePass, over a list of neighbours
// kept for each agent. The lists hold, in list order, everyone within the avoidance distance plus twice
// a drift of where the lists were made (found on a uniform grid), so while no agent has drifted farther
// than that, an agent's pushers are all in its list: each agent sums its list in order from the live
// positions, through the very operations of AddAvoidancePush (four at a time, PushSum), and a
// neighbour out of reach adds -0, which changes no sum. The lists are made again when an agent has
// drifted too far, before the pass or right after the move that took it there, when the agent list
// changes, and when the avoidance distance does; a crowd walking at a run makes them every few frames, a
// pushed or settled one seldom. During a pass an agent's position changes only through its own Move, so
// the live positions are kept here, read once at the start and again after each move (for every listing
// of the agent). A zero step moves nobody and is not asked of the agent.
template <class Agent>
class AvoidanceNeighbours {
 public:
  // How far an agent may go from where the lists were made, as a share of the avoidance distance, and at
  // least a few frames' pushes: a longer way means longer lists, a shorter one more frequent making.
  static constexpr float kDriftShare = 1.0f / 6.0f;
  static constexpr float kDriftPushes = 4.0f;
  // More neighbours than this per agent (a pile on one spot) are not listed: the pass then sums
  // everyone, as the all-pairs pass would, and tries the lists again next time.
  static constexpr size_t kMostListedPerAgent = 64;

  void Pass(std::span<Agent* const> agents, const AvoidanceSettings& settings) {
    if (agents.empty()) return;
    // d2 / sqr <= 1 can hold for a distance a rounding step over the avoidance distance: widen the reach.
    const float reach = std::sqrt(settings.sqrMaxAvoidanceDistance) * 1.001f;
    if (!std::isfinite(reach) || !(reach > 0.0f)) {
      // No finite neighbourhood to list by: everyone is everyone's neighbour.
      ReferenceAvoidancePass(agents, settings);
      return;
    }
    Load(agents, reach);
    if (!ListsHold()) List(reach, settings);
    for (size_t i = 0; i < agents.size(); ++i) {
      Agent* agent = agents[i];
      // The sum of an agent off the mesh would move nothing.
      if (!agent->isOnNavMesh()) continue;
      const glm::vec3 sum = _listed ? SumListed(i, settings) : SumEveryone(_live[i], settings);
      // In a settled crowd nearly every step is zero; the agent's own update keeps it on the mesh.
      const glm::vec3 step = AvoidanceStep(sum, settings);
      if (step == glm::vec3(0.0f)) continue;
      agent->Move(step);
      const glm::vec3 moved = agent->position();
      bool drifted = false;
      uint32_t entry = static_cast<uint32_t>(i);
      do {
        _live[entry] = moved;
        drifted = drifted || (_listed && !Holds(entry));
        entry = _twin[entry];
      } while (entry != i);
      if (drifted) List(reach, settings);
    }
  }

 private:
  // The live positions, with two NaN places after them: the entry n that pads the lists to whole fours
  // (it pushes no one) and room for reading four floats from the last position.
  void Load(std::span<Agent* const> agents, float reach) {
    const size_t n = agents.size();
    if (!std::equal(agents.begin(), agents.end(), _lastList.begin(), _lastList.end())) {
      _lastList.assign(agents.begin(), agents.end());
      FindListedTwice(agents);
      _listed = false;
    }
    if (reach != _listedReach) _listed = false;
    _live.resize(n + 2);
    for (size_t i = 0; i < n; ++i) _live[i] = agents[i]->position();
    _live[n] = _live[n + 1] = glm::vec3(NAN);
  }

  // Links the entries of an agent listed more than once (a ring through _twin).
  void FindListedTwice(std::span<Agent* const> agents) {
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

  // An entry is still where its list says, within the drift (or exactly where it was, which covers a
  // position that is not finite: such an entry is nobody's neighbour).
  bool Holds(size_t entry) const {
    const glm::vec3 d = _live[entry] - _listedAt[entry];
    return glm::dot(d, d) <= _drift * _drift ||
           std::memcmp(&_live[entry], &_listedAt[entry], sizeof(glm::vec3)) == 0;
  }
  bool ListsHold() const {
    if (!_listed) return false;
    for (size_t i = 0; i + 2 < _live.size(); ++i)
      if (!Holds(i)) return false;
    return true;
  }

  // Makes the lists from the live positions: the entries are binned on a grid of cells as wide as a
  // list's reach, each entry finds the entries of the 3 x 3 cells around it within that reach, and the
  // finds are turned around: entry j's list gets i for every i that found j, in the order of i, which is
  // list order. (Finding is symmetric to the last bit: p - q and q - p square alike.)
  void List(float reach, const AvoidanceSettings& settings) {
    const size_t n = _live.size() - 2;
    _listedReach = reach;
    const float pushes = kDriftPushes * std::abs(settings.distance * settings.deltaTime);
    _drift = std::isfinite(pushes) ? std::max(reach * kDriftShare, pushes) : reach * kDriftShare;
    const float listReach = reach + 2.02f * _drift;
    const float sqrListReach = listReach * listReach;
    _listedAt.assign(_live.begin(), _live.end());
    Bin(n, listReach);
    const size_t most = kMostListedPerAgent * n;
    // Room for one more row of cells than the most, whose finds are counted before they are refused.
    _found.resize(most + n + 4);
    _foundUntil.resize(n + 1);
    _foundUntil[0] = 0;
    size_t count = 0;
    for (uint32_t i = 0; i < n; ++i) {
      const glm::vec3 p = _live[i];
      const NearLanes near(p, sqrListReach);
      const int cx = Axis(p.x, _origin.x, _nx);
      const int cz = Axis(p.z, _origin.y, _nz);
      const int x0 = std::max(0, cx - 1), x1 = std::min(_nx - 1, cx + 1);
      for (int z = std::max(0, cz - 1); z <= std::min(_nz - 1, cz + 1); ++z) {
        // The cells of one row are neighbours in the layout: one run of slots.
        const uint32_t from = _cellStart[static_cast<size_t>(z * _nx + x0)];
        const uint32_t to = _cellStart[static_cast<size_t>(z * _nx + x1 + 1)];
        for (uint32_t k = from; k < to; k += 4) {
          const FourPositions q{{&_slots[k].at, &_slots[k + 1].at, &_slots[k + 2].at, &_slots[k + 3].at}};
          const uint32_t found = near(q) & ((1u << std::min(to - k, 4u)) - 1u);
          // Every lane is written and only the near ones are kept: no branch to mispredict.
          for (uint32_t lane = 0; lane < 4; ++lane) {
            _found[count] = _slots[k + lane].entry;
            count += (found >> lane) & 1u;
          }
        }
        if (count > most) {
          _listed = false;
          return;
        }
      }
      _foundUntil[i + 1] = static_cast<uint32_t>(count);
    }
    // Each list padded to whole fours with the entry n.
    _listStart.assign(n + 1, 0);
    for (size_t k = 0; k < count; ++k) ++_listStart[_found[k] + 1];
    for (size_t j = 0; j < n; ++j) _listStart[j + 1] = _listStart[j] + (_listStart[j + 1] + 3) / 4 * 4;
    _neighbours.assign(_listStart[n], static_cast<uint32_t>(n));
    _fill.assign(_listStart.begin(), _listStart.end() - 1);
    for (uint32_t i = 0; i < n; ++i)
      for (uint32_t k = _foundUntil[i]; k < _foundUntil[i + 1]; ++k) _neighbours[_fill[_found[k]]++] = i;
    _listed = true;
  }

  // Lays the entries out cell by cell (a counting sort, each cell's entries in list order) with their
  // positions, three NaN slots after them for the last group of four.
  void Bin(size_t n, float cellSize) {
    glm::vec2 low(INFINITY), high(-INFINITY);
    for (size_t i = 0; i < n; ++i) {
      const glm::vec2 p(_live[i].x, _live[i].z);
      if (std::isfinite(p.x) && std::isfinite(p.y)) {
        low = glm::min(low, p);
        high = glm::max(high, p);
      }
    }
    if (!(low.x <= high.x)) low = high = glm::vec2(0.0f);
    _origin = low;
    // A few cells per agent at most: a far straggler widens the cells instead of growing the grid.
    const double maxCells = 4.0 * static_cast<double>(n) + 64.0;
    float size = cellSize;
    for (;;) {
      const double nx = std::floor((static_cast<double>(high.x) - low.x) / size) + 1.0;
      const double nz = std::floor((static_cast<double>(high.y) - low.y) / size) + 1.0;
      if (nx * nz <= maxCells) {
        _nx = static_cast<int>(nx);
        _nz = static_cast<int>(nz);
        break;
      }
      size *= 2.0f;
    }
    _perCell = 1.0f / size;
    const size_t cellCount = static_cast<size_t>(_nx) * static_cast<size_t>(_nz);
    _cellStart.assign(cellCount + 1, 0);
    _cellOf.resize(n);
    for (size_t i = 0; i < n; ++i) {
      _cellOf[i] =
          static_cast<uint32_t>(Axis(_live[i].z, _origin.y, _nz) * _nx + Axis(_live[i].x, _origin.x, _nx));
      ++_cellStart[_cellOf[i] + 1];
    }
    for (size_t c = 0; c < cellCount; ++c) _cellStart[c + 1] += _cellStart[c];
    _slots.assign(n + 3, AvoidanceSlot{glm::vec3(NAN), 0});
    _fill.assign(_cellStart.begin(), _cellStart.end() - 1);
    for (uint32_t i = 0; i < n; ++i) _slots[_fill[_cellOf[i]]++] = {_live[i], i};
  }

  // Clamped to the grid, which keeps neighbouring cells neighbours; off-grid and non-finite positions go
  // to the border (a non-finite position is nobody's neighbour anyway). The rounding of _perCell is far
  // inside the room the reach leaves, and every cell is found by this one function.
  int Axis(float coordinate, float origin, int count) const {
    const float f = (coordinate - origin) * _perCell;
    if (!(f >= 0.0f)) return 0;
    if (f >= static_cast<float>(count - 1)) return count - 1;
    return static_cast<int>(f);
  }

  // The push on entry i from its list, four neighbours at a time, each term added in list order.
  glm::vec3 SumListed(size_t i, const AvoidanceSettings& settings) const {
    PushSum sum(_live[i], settings);
    for (uint32_t k = _listStart[i]; k < _listStart[i + 1]; k += 4) {
      const uint32_t* near = &_neighbours[k];
      sum.Add(FourPositions{{&_live[near[0]], &_live[near[1]], &_live[near[2]], &_live[near[3]]}});
    }
    return sum.sum();
  }

  // The push on an agent at p from everyone, as the all-pairs pass sums it.
  glm::vec3 SumEveryone(const glm::vec3& p, const AvoidanceSettings& settings) const {
    glm::vec3 sum(0.0f);
    for (size_t j = 0; j + 2 < _live.size(); ++j) AddAvoidancePush(p, _live[j], settings, sum);
    return sum;
  }

  struct AvoidanceSlot {
    glm::vec3 at;
    uint32_t entry;
  };

  std::vector<Agent*> _lastList;
  std::vector<uint32_t> _twin;
  std::vector<glm::vec3> _live;      // every entry's position as it stands now, then the padding
  std::vector<glm::vec3> _listedAt;  // where each entry stood when the lists were made
  bool _listed = false;
  float _listedReach = 0.0f;
  float _drift = 0.0f;
  std::vector<uint32_t> _listStart;   // entry i's neighbours: _neighbours[_listStart[i] .. _listStart[i + 1])
  std::vector<uint32_t> _neighbours;  // in list order, each list padded with the entry n
  // Making the lists: the grid (slots of cell c: _slots[_cellStart[c] .. _cellStart[c + 1])) and what
  // each entry found, in list order.
  std::vector<AvoidanceSlot> _slots;
  std::vector<uint32_t> _cellStart;
  std::vector<uint32_t> _cellOf;
  std::vector<uint32_t> _fill;
  std::vector<uint32_t> _found;
  std::vector<uint32_t> _foundUntil;
  glm::vec2 _origin{0.0f};
  float _perCell = 1.0f;
  int _nx = 1;
  int _nz = 1;
};

}  // namespace engine
