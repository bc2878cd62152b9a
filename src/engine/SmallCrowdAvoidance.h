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

// The way AvoidancePass sums a small crowd, which is every crowd the gyms have: no grid at all. The live
// positions stand in list order, and every agent scans everyone's spot on the floor eight at a time
// through the loose distance filter and sums, in list order, those that pass. For a few hundred agents
// that costs less than binning them, marking the pushers and putting them back in order.
template <class Agent>
class SmallCrowdAvoidance {
 public:
  // Reads everyone's position, in list order.
  void Load(std::span<Agent* const> agents) {
    const size_t n = agents.size();
    _live.resize(n);
    // Padded to eight slots more than a whole number of eights; a NaN passes no filter.
    _slotX.assign((n + 7) / 8 * 8 + 8, NAN);
    _slotZ.assign(_slotX.size(), NAN);
    for (size_t i = 0; i < n; ++i) {
      _live[i] = agents[i]->position();
      WriteSlot(static_cast<uint32_t>(i), _live[i]);
    }
  }

  const glm::vec3& Live(size_t entry) const { return _live[entry]; }

  // The push on an agent at p: for each block of 64 slots, bit k of one mask for each slot that passes the
  // filter (the padding never does), found eight at a time.
  glm::vec3 Sum(const glm::vec3& p, const AvoidanceSettings& settings, float bound) const {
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

  // Everyone is everyone's candidate wherever they go: the entry's slot just follows it.
  void Follow(uint32_t entry, const glm::vec3& moved) {
    _live[entry] = moved;
    WriteSlot(entry, moved);
  }

 private:
  void WriteSlot(uint32_t slot, const glm::vec3& position) {
    _slotX[slot] = position.x;
    _slotZ[slot] = position.z;
  }

  std::vector<glm::vec3> _live;       // every entry's position as it stands now
  std::vector<float> _slotX, _slotZ;  // the same on the floor, in two arrays for the filter
};

}  // namespace engine
