#include "engine/AnimationClip.h"

#include <algorithm>

namespace engine {

size_t AnimationClip::Track::Segment(float seconds, float& blend) const {
  blend = 0.0f;
  if (times.size() < 2 || seconds <= times.front()) return 0;
  if (seconds >= times.back()) return times.size() - 1;
  const size_t next =
      static_cast<size_t>(std::upper_bound(times.begin(), times.end(), seconds) - times.begin());
  const float span = times[next] - times[next - 1];
  blend = span > 0.0f ? (seconds - times[next - 1]) / span : 1.0f;
  return next - 1;
}

glm::quat AnimationClip::Track::RotationAt(float seconds) const {
  float blend = 0.0f;
  const size_t key = Segment(seconds, blend);
  if (blend <= 0.0f) return rotations[key];
  return glm::slerp(rotations[key], rotations[key + 1], blend);
}

glm::vec3 AnimationClip::Track::PositionAt(float seconds) const {
  float blend = 0.0f;
  const size_t key = Segment(seconds, blend);
  if (blend <= 0.0f) return positions[key];
  return glm::mix(positions[key], positions[key + 1], blend);
}

}  // namespace engine
