#pragma once

#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// Keyframed local poses of an animator's bones over `length` seconds. Between keys rotations are slerped
// and positions lerped; before the first key and after the last a track holds that key.
class AnimationClip {
 public:
  class Track {
   public:
    Track(int boneIndex, std::vector<float> keyTimes, std::vector<glm::quat> keyRotations,
          std::vector<glm::vec3> keyPositions);

    // Where a time falls on the track: the key before it and how far towards the next one it lies (0..1).
    struct Point {
      size_t key = 0;
      float blend = 0.0f;
    };

    int bone = -1;  // index into the controller's bone list
    std::vector<float> times;
    std::vector<glm::quat> rotations;  // empty, or one per time
    std::vector<glm::vec3> positions;  // empty, or one per time (local positions)

    // cursor is the key this track's last sample fell after; the search starts there, so a clip sampled
    // frame after frame finds its key in a step or two. A cursor that does not fit (the loop wrapped, or
    // it belongs to another clip) only starts the search from the first key: the key found is the same.
    Point Find(float seconds, uint32_t& cursor) const;
    glm::quat RotationAt(Point point) const;
    glm::vec3 PositionAt(Point point) const;

   private:
    // The arc from one rotation key to the next, measured once: every character sampling the clip slerps
    // along it with only the sines of its two parts left to take (glm::slerp's result, to the bit).
    struct Arc {
      glm::quat to;  // the next key, turned to the near side
      float angle = 0.0f;
      float sinAngle = 0.0f;
      bool straight = false;  // keys too close for the sines: a plain blend
    };

    std::vector<Arc> _arcs;  // one per pair of neighbouring rotation keys
  };

  AnimationClip(std::string clipName, float clipLength, std::vector<Track> clipTracks);

  const std::string& name() const { return _name; }
  float length() const { return _length; }
  const std::vector<Track>& tracks() const { return _tracks; }

  // Blends the clip's pose at seconds over the pose held in rotations and positions (one per bone) by
  // weight: at 1 a keyed rotation replaces the held one. Channels no track keys keep their value. cursors
  // holds one search cursor per track (see Track::Find).
  void BlendPose(float seconds, float weight, std::span<uint32_t> cursors, std::span<glm::quat> rotations,
                 std::span<glm::vec3> positions) const;

 private:
  std::string _name;
  float _length = 0.0f;
  std::vector<Track> _tracks;
  // Per track: keyed at the same times as the track before it, so the key found for that one serves.
  std::vector<uint8_t> _sharesPreviousTimes;
};

// Defined here so that the loop over a clip's tracks takes the pose in registers, not through the stack.
inline glm::quat AnimationClip::Track::RotationAt(Point point) const {
  if (point.blend <= 0.0f) return rotations[point.key];
  const float blend = point.blend;
  const glm::quat& from = rotations[point.key];
  const Arc& arc = _arcs[point.key];
  if (arc.straight)
    return {glm::mix(from.w, arc.to.w, blend), glm::mix(from.x, arc.to.x, blend),
            glm::mix(from.y, arc.to.y, blend), glm::mix(from.z, arc.to.z, blend)};
  return (std::sin((1.0f - blend) * arc.angle) * from + std::sin(blend * arc.angle) * arc.to) / arc.sinAngle;
}

inline glm::vec3 AnimationClip::Track::PositionAt(Point point) const {
  if (point.blend <= 0.0f) return positions[point.key];
  return glm::mix(positions[point.key], positions[point.key + 1], point.blend);
}

}  // namespace engine
