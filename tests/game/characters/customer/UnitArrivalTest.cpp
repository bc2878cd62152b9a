#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "game/characters/customer/states/UnitWalkState.h"

namespace {

using Game::Level::Unit::UnitState::UnitWalkState;

// A walk ends on the goal as seen across the floor: the height of the goal (a cabin point, a machine seat
// above the floor) never keeps a customer walking.
TEST(UnitArrival, IsMeasuredAcrossTheFloor) {
  struct Case {
    const char* name;
    glm::vec3 position;
    glm::vec3 goal;
    bool arrived;
  };
  const Case cases[] = {
      {"on the goal", {1, 0, 1}, {1, 0, 1}, true},
      {"goal above the floor", {1, 0, 1}, {1, 0.6f, 1}, true},
      {"just inside", {1.04f, 0, 1}, {1, 0, 1}, true},
      {"just outside", {1.06f, 0, 1}, {1, 0, 1}, false},
      {"diagonal outside", {1.04f, 0, 1.04f}, {1, 0, 1}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(UnitWalkState::HasArrived(c.position, c.goal), c.arrived) << c.name;
}

}  // namespace
