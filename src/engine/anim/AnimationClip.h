#pragma once

#include <algorithm>
#include <array>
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
  // The sines of the two parts of an arc at one sample: (1 - blend) and blend times its angle.
  struct Sines {
    float from;
    float to;
  };
  // How many of a clip's first tracks keep their sines for the tracks after them in one sample; the
  // tracks after them all leave theirs in the last slot, which no track reads.
  static constexpr size_t kSineSources = 31;
  using SampleSines = std::array<Sines, kSineSources + 1>;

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
    // The same, sharing sines within one sample of the clip: an arc that turns through the same angle as
    // an earlier track's (same key times, same key) takes that track's sines from taken, and the sines
    // this track takes go there under its index.
    glm::quat RotationAt(Point point, size_t index, SampleSines& taken) const;
    glm::vec3 PositionAt(Point point) const;

   private:
    friend class AnimationClip;
    // The arc from one rotation key to the next, measured once: every character sampling the clip slerps
    // along it with only the sines of its two parts left to take (glm::slerp's result, to the bit).
    struct Arc {
      glm::quat to;  // the next key, turned to the near side
      float angle = 0.0f;
      float sinAngle = 0.0f;
      bool straight = false;  // keys too close for the sines: a plain blend
      int16_t sinesOf = -1;   // an earlier track whose arc at this key has the same angle, or -1
    };
    glm::quat Slerp(Point point, const Arc& arc, Sines sines) const;

    std::vector<Arc> _arcs;  // one per pair of neighbouring rotation keys
  };

  AnimationClip(std::string clipName, float clipLength, std::vector<Track> clipTracks);

  const std::string& name() const { return _name; }
  float length() const { return _length; }
  const std::vector<Track>& tracks() const { return _tracks; }
  // No track has two keys: the pose is the same at every time.
  bool still() const { return _still; }

  // Blends the clip's pose at seconds over the pose held in rotations and positions (one per bone) by
  // weight: at 1 a keyed rotation replaces the held one. Channels no track keys keep their value. cursors
  // holds one search cursor per track (see Track::Find).
  void BlendPose(float seconds, float weight, std::span<uint32_t> cursors, std::span<glm::quat> rotations,
                 std::span<glm::vec3> positions) const;

 private:
  // Points the arcs of a track at an earlier track's of the same key times that turn through the same
  // angles, so one sample takes their sines once.
  void ShareSines(size_t firstOfTimes, size_t track);

  std::string _name;
  float _length = 0.0f;
  std::vector<Track> _tracks;
  // Per track: keyed at the same times as the track before it, so the key found for that one serves.
  std::vector<uint8_t> _sharesPreviousTimes;
  bool _still = true;
};

// Defined here so that the loop over a clip's tracks takes the pose in registers, not through the stack.
inline glm::quat AnimationClip::Track::Slerp(Point point, const Arc& arc, Sines sines) const {
  const glm::quat& from = rotations[point.key];
  if (arc.straight)
    return {glm::mix(from.w, arc.to.w, point.blend), glm::mix(from.x, arc.to.x, point.blend),
            glm::mix(from.y, arc.to.y, point.blend), glm::mix(from.z, arc.to.z, point.blend)};
  return (sines.from * from + sines.to * arc.to) / arc.sinAngle;
}

inline glm::quat AnimationClip::Track::RotationAt(Point point) const {
  if (point.blend <= 0.0f) return rotations[point.key];
  const Arc& arc = _arcs[point.key];
  if (arc.straight) return Slerp(point, arc, {0.0f, 0.0f});
  return Slerp(point, arc, {std::sin((1.0f - point.blend) * arc.angle), std::sin(point.blend * arc.angle)});
}

inline glm::quat AnimationClip::Track::RotationAt(Point point, size_t index, SampleSines& taken) const {
  if (point.blend <= 0.0f) return rotations[point.key];
  const Arc& arc = _arcs[point.key];
  if (arc.straight) return Slerp(point, arc, {0.0f, 0.0f});
  const Sines sines =
      arc.sinesOf >= 0 ? taken[static_cast<size_t>(arc.sinesOf)]
                       : Sines{std::sin((1.0f - point.blend) * arc.angle), std::sin(point.blend * arc.angle)};
  taken[std::min(index, kSineSources)] = sines;
  return Slerp(point, arc, sines);
}

inline glm::vec3 AnimationClip::Track::PositionAt(Point point) const {
  if (point.blend <= 0.0f) return positions[point.key];
  return glm::mix(positions[point.key], positions[point.key + 1], point.blend);
}

}  // namespace engine
