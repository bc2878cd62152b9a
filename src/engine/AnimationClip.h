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
  struct Track {
    int bone = -1;  // index into the controller's bone list
    std::vector<float> times;
    std::vector<glm::quat> rotations;  // empty, or one per time
    std::vector<glm::vec3> positions;  // empty, or one per time (local positions)

    glm::quat RotationAt(float seconds) const;
    glm::vec3 PositionAt(float seconds) const;

   private:
    // The key before seconds and how far towards the next one it lies (0..1).
    size_t Segment(float seconds, float& blend) const;
  };

  std::string name;
  float length = 0.0f;
  std::vector<Track> tracks;
};

}  // namespace engine
