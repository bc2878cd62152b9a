#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// An agent's turn toward where it is heading: the shortest way from `from` toward `to`, at most
// maxRadians a step, reaching `to` outright when it is that close. Walking a straight line the turn left
// is a sliver each step; that it lies within the step's reach shows in its cosine against a bound worked
// out once per reach, so the arc cosine is only taken for the turns that may need a slerp.
class AgentTurn {
 public:
  glm::quat Turn(const glm::quat& from, const glm::quat& to, float maxRadians);

 private:
  bool SurelyWithin(float cosHalf, float maxRadians);

  float _boundFor = 0.0f;
  double _cosBound = 2.0;  // no cosine reaches it
};

}  // namespace engine
