#pragma once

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

    int bone = -1;  // index into the controller's bone list
    std::vector<float> times;
    std::vector<glm::quat> rotations;  // empty, or one per time
    std::vector<glm::vec3> positions;  // empty, or one per time (local positions)

    glm::quat RotationAt(float seconds) const;
    glm::vec3 PositionAt(float seconds) const;

   private:
    // The arc from one rotation key to the next, measured once: every character sampling the clip slerps
    // along it with only the sines of its two parts left to take (glm::slerp's result, to the bit).
    struct Arc {
      glm::quat to;  // the next key, turned to the near side
      float angle = 0.0f;
      float sinAngle = 0.0f;
      bool straight = false;  // keys too close for the sines: a plain blend
    };

    // The key before seconds and how far towards the next one it lies (0..1).
    size_t Segment(float seconds, float& blend) const;

    std::vector<Arc> _arcs;  // one per pair of neighbouring rotation keys
  };

  std::string name;
  float length = 0.0f;
  std::vector<Track> tracks;
};

}  // namespace engine
