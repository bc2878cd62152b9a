/*
 * Samples keyframed bone tracks and blends them into the caller's pose. Building a track works out
 * the arc between neighbouring rotation keys once; BlendPose then finds the key and fraction for a
 * time and mixes each channel in by weight.
 */
#include "engine/AnimationClip.h"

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
    // A quaternion and its negative are the same rotation, so flipping the sign takes the shorter
    // way round.
    if (cosAngle < 0.0f) {
      arc.to = -arc.to;
      cosAngle = -cosAngle;
    }
    // Keys this close have an angle whose sine is near zero, no use as a slerp divisor.
    arc.straight = cosAngle > 1.0f - std::numeric_limits<float>::epsilon();
    if (!arc.straight) {
      arc.angle = std::acos(cosAngle);
      arc.sinAngle = std::sin(arc.angle);
    }
    _arcs.push_back(arc);
  }
}

AnimationClip::Track::Point AnimationClip::Track::Find(float seconds, uint32_t& cursor) const {
  const size_t count = times.size();
  if (count < 2 || seconds <= times.front()) return {0, 0.0f};
  if (seconds >= times.back()) return {count - 1, 0.0f};
  // Key times rise strictly, so the key is the last one at or before seconds; seconds lies before the last
  // key, which ends the walk.
  size_t key = cursor;
  // The cursor is a hint: when it is out of range or later than seconds, as after a loop, the walk
  // restarts at key 0.
  if (key + 1 >= count || !(times[key] <= seconds)) key = 0;
  while (times[key + 1] <= seconds) ++key;
  cursor = static_cast<uint32_t>(key);
  const float span = times[key + 1] - times[key];
  // Between keys at 1.0 and 1.5, 1.2 seconds gives 0.4.
  return {key, span > 0.0f ? (seconds - times[key]) / span : 1.0f};
}

AnimationClip::AnimationClip(std::string clipName, float clipLength, std::vector<Track> clipTracks)
    : _name(std::move(clipName)), _length(clipLength), _tracks(std::move(clipTracks)) {
  // The first track's flag stays 0, so BlendPose calls Find before it uses point.
  _sharesPreviousTimes.resize(_tracks.size());
  for (size_t i = 1; i < _tracks.size(); ++i)
    _sharesPreviousTimes[i] = _tracks[i].times == _tracks[i - 1].times ? 1 : 0;
}

void AnimationClip::BlendPose(float seconds, float weight, std::span<uint32_t> cursors,
                              std::span<glm::quat> rotations, std::span<glm::vec3> positions) const {
  Track::Point point;
  for (size_t i = 0; i < _tracks.size(); ++i) {
    const Track& track = _tracks[i];
    const auto bone = static_cast<size_t>(track.bone);
    // A clip's tracks mostly share their key times; both channels of a track always do.
    if (!_sharesPreviousTimes[i]) point = track.Find(seconds, cursors[i]);
    if (!track.rotations.empty()) {
      const glm::quat target = track.RotationAt(point);
      // Full weight replaces the old rotation outright.
      rotations[bone] = weight >= 1.0f ? target : glm::slerp(rotations[bone], target, weight);
    }
    if (!track.positions.empty())
      positions[bone] = glm::mix(positions[bone], track.PositionAt(point), weight);
  }
}

}  // namespace engine
