#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/nav/AgentTurn.h"

namespace engine {
namespace {

// The turn as it reads with the arc cosine taken every time.
glm::quat TurnTheLongWay(const glm::quat& from, const glm::quat& to, float maxRadians) {
  const float cosHalf = std::min(1.0f, std::abs(glm::dot(from, to)));
  const float angle = 2.0f * std::acos(cosHalf);
  if (angle <= maxRadians || angle < 1e-6f) return to;
  return glm::slerp(from, to, maxRadians / angle);
}

bool SameBits(const glm::quat& a, const glm::quat& b) {
  for (int i = 0; i < 4; ++i)
    if (std::bit_cast<uint32_t>(a[i]) != std::bit_cast<uint32_t>(b[i])) return false;
  return true;
}

// Turns of every size, packed densely round the step's reach where the shortcut's bound lies, for the
// reaches an agent meets (720 degrees a second at 20 and 60 frames a second), none, a tiny one and one
// past half a turn: each comes out to the bit as the long way. One AgentTurn serves all, as an agent's
// does when its step changes.
TEST(AgentTurn, EveryTurnComesOutAsTheLongWay) {
  AgentTurn turn;
  const glm::vec3 up(0, 1, 0);
  for (const float reach : {0.62831855f, 0.20943952f, 0.0f, 1e-4f, 3.5f}) {
    std::vector<float> angles = {0.0f, 1e-7f, 1e-5f, 1e-3f, 0.1f, 1.5707964f, 3.0f, 3.1415925f};
    for (int k = -300; k <= 300; ++k) angles.push_back(reach + static_cast<float>(k) * 1e-5f);
    for (const float startYaw : {0.0f, 0.6457718f, -2.2f}) {
      const glm::quat from = glm::angleAxis(startYaw, up);
      for (const float angle : angles) {
        for (const float side : {1.0f, -1.0f}) {
          const glm::quat to = glm::angleAxis(startYaw + side * angle, up);
          EXPECT_TRUE(SameBits(turn.Turn(from, to, reach), TurnTheLongWay(from, to, reach)))
              << "reach " << reach << ", from yaw " << startYaw << ", turn " << side * angle;
        }
      }
    }
  }
}

}  // namespace
}  // namespace engine
