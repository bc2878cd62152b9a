#include "engine/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {

AnimationClip::Track::Track(int boneIndex, std::vector<float> keyTimes, std::vector<glm::quat> keyRotations,
                            std::vector<glm::vec3> keyPositions)
    : bone(boneIndex),
      times(std::move(keyTimes)),
      rotations(std::move(keyRotations)),
      positions(std::move(keyPositions)) {
  for (size_t key = 0; key + 1 < rotations.size(); ++key) {
    Arc arc;
    const glm::quat& from = rotations[key];
    arc.to = rotations[key + 1];
    float cosAngle = glm::dot(from, arc.to);
    if (cosAngle < 0.0f) {
      arc.to = -arc.to;
      cosAngle = -cosAngle;
    }
    arc.straight = cosAngle > 1.0f - std::numeric_limits<float>::epsilon();
    if (!arc.straight) {
      arc.angle = std::acos(cosAngle);
      arc.sinAngle = std::sin(arc.angle);
    }
    _arcs.push_back(arc);
  }
}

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
  const glm::quat& from = rotations[key];
  const Arc& arc = _arcs[key];
  if (arc.straight)
    return {glm::mix(from.w, arc.to.w, blend), glm::mix(from.x, arc.to.x, blend),
            glm::mix(from.y, arc.to.y, blend), glm::mix(from.z, arc.to.z, blend)};
  return (std::sin((1.0f - blend) * arc.angle) * from + std::sin(blend * arc.angle) * arc.to) / arc.sinAngle;
}

glm::vec3 AnimationClip::Track::PositionAt(float seconds) const {
  float blend = 0.0f;
  const size_t key = Segment(seconds, blend);
  if (blend <= 0.0f) return positions[key];
  return glm::mix(positions[key], positions[key + 1], blend);
}

}  // namespace engine
