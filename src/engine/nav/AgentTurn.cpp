#include "engine/nav/AgentTurn.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Far more than the arc cosine's rounding (a few parts in ten million of an angle this size) and far less
// than a step's turn: an angle this much inside the reach is within it however acos rounds.
constexpr double kMargin = 1e-3;

}  // namespace

// Whether 2 * acos(cosHalf) <= maxRadians, known from the cosine alone: acos falls as the cosine rises,
// so a cosine at or above cos((maxRadians - kMargin) / 2) is an angle at least kMargin inside the reach.
bool AgentTurn::SurelyWithin(float cosHalf, float maxRadians) {
  if (maxRadians != _boundFor) {
    _boundFor = maxRadians;
    const double inside = static_cast<double>(maxRadians) - kMargin;
    _cosBound = inside > 0.0 && inside < 3.0 ? std::cos(inside / 2.0) : 2.0;
  }
  return static_cast<double>(cosHalf) >= _cosBound;
}

glm::quat AgentTurn::Turn(const glm::quat& from, const glm::quat& to, float maxRadians) {
  const float cosHalf = std::min(1.0f, std::abs(glm::dot(from, to)));
  if (SurelyWithin(cosHalf, maxRadians)) return to;
  const float angle = 2.0f * std::acos(cosHalf);
  if (angle <= maxRadians || angle < 1e-6f) return to;
  return glm::slerp(from, to, maxRadians / angle);
}

}  // namespace engine
