#include "engine/anim/AnimationClip.h"

#include <bit>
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

AnimationClip::Track::Point AnimationClip::Track::Find(float seconds, uint32_t& cursor) const {
  const size_t count = times.size();
  if (count < 2 || seconds <= times.front()) return {0, 0.0f};
  if (seconds >= times.back()) return {count - 1, 0.0f};
  // Key times rise strictly, so the key is the last one at or before seconds; seconds lies before the last
  // key, which ends the walk.
  size_t key = cursor;
  if (key + 1 >= count || !(times[key] <= seconds)) key = 0;
  while (times[key + 1] <= seconds) ++key;
  cursor = static_cast<uint32_t>(key);
  const float span = times[key + 1] - times[key];
  return {key, span > 0.0f ? (seconds - times[key]) / span : 1.0f};
}

AnimationClip::AnimationClip(std::string clipName, float clipLength, std::vector<Track> clipTracks)
    : _name(std::move(clipName)), _length(clipLength), _tracks(std::move(clipTracks)) {
  _sharesPreviousTimes.resize(_tracks.size());
  for (size_t i = 1; i < _tracks.size(); ++i)
    _sharesPreviousTimes[i] = _tracks[i].times == _tracks[i - 1].times ? 1 : 0;
  size_t firstOfTimes = 0;
  for (size_t i = 0; i < _tracks.size(); ++i) {
    if (_tracks[i].times.size() > 1) _still = false;
    if (!_sharesPreviousTimes[i]) firstOfTimes = i;
    ShareSines(firstOfTimes, i);
  }
}

void AnimationClip::ShareSines(size_t firstOfTimes, size_t track) {
  // Left and right limbs mostly swing through mirrored arcs: the same angles at the same blend. The
  // angles must be equal to the bit for the sines to be the ones the track would take itself.
  std::vector<Track::Arc>& arcs = _tracks[track]._arcs;
  for (size_t key = 0; key < arcs.size(); ++key) {
    Track::Arc& arc = arcs[key];
    if (arc.straight) continue;
    for (size_t other = firstOfTimes; other < track && other < kSineSources; ++other) {
      const std::vector<Track::Arc>& otherArcs = _tracks[other]._arcs;
      if (key < otherArcs.size() && !otherArcs[key].straight &&
          std::bit_cast<uint32_t>(otherArcs[key].angle) == std::bit_cast<uint32_t>(arc.angle)) {
        arc.sinesOf = static_cast<int16_t>(other);
        break;
      }
    }
  }
}

void AnimationClip::BlendPose(float seconds, float weight, std::span<uint32_t> cursors,
                              std::span<glm::quat> rotations, std::span<glm::vec3> positions) const {
  Track::Point point;
  SampleSines sines;
  for (size_t i = 0; i < _tracks.size(); ++i) {
    const Track& track = _tracks[i];
    const auto bone = static_cast<size_t>(track.bone);
    // A clip's tracks mostly share their key times; both channels of a track always do.
    if (!_sharesPreviousTimes[i]) point = track.Find(seconds, cursors[i]);
    if (!track.rotations.empty()) {
      const glm::quat target = track.RotationAt(point, i, sines);
      rotations[bone] = weight >= 1.0f ? target : glm::slerp(rotations[bone], target, weight);
    }
    if (!track.positions.empty())
      positions[bone] = glm::mix(positions[bone], track.PositionAt(point), weight);
  }
}

}  // namespace engine
