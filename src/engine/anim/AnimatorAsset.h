#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// The records an animator file (content/animators/<name>.json) is read into, field for field. They form one
// document and are only read together, so they share this header. AnimatorController checks the names
// they use and builds the runtime form from them.
//
// {"bones": ["Hips", "Hips/Spine", ...],
//  "clips": [{"name": "Walk", "length": 0.8, "tracks": [
//     {"bone": "Hips/UpperLegL", "t": [0, 0.4, 0.8], "rot": [[25, 0, 0], [-25, 0, 0], [25, 0, 0]]}]}],
//  "layers": [{"name": "Base", "default": "Idle", "fade": 0.15,
//     "states": [{"name": "Walk", "clip": "Walk"}, {"name": "BenchExit", "clip": "BenchExit", "loop": false,
//                 "next": "Idle"}],
//     "transitions": [{"trigger": "BenchExit", "from": ["Bench", "BenchPress"], "to": "BenchExit"}]}]}

// Keys of one bone: times in seconds from the clip's start, rising, and for each time its local rotation
// (Euler degrees) and/or its local position. A track may leave out either channel; the bone then keeps its
// rest value there.
struct BoneTrackAsset {
  std::string bone;
  std::vector<float> t;
  std::vector<glm::quat> rot;
  std::vector<glm::vec3> pos;
};

struct ClipAsset {
  std::string name;
  float length = 0.0f;  // seconds
  std::vector<BoneTrackAsset> tracks;
};

// A state plays a clip, looping or once; a state played once goes on to `next` when it ends (or holds its
// last pose when there is none). speed scales the clip's pace.
struct StateAsset {
  std::string name;
  std::string clip;
  bool loop = true;
  float speed = 1.0f;
  std::string next;
};

// While the layer is in one of the `from` states, the trigger takes it to `to` (from its start).
struct TransitionAsset {
  std::string trigger;
  std::vector<std::string> from;
  std::string to;
};

// Layer 0 poses the whole body; a higher layer blends its clips over it by its weight, on the bones they
// name only. fade is the cross-fade, in seconds, from the pose shown to a newly entered state of the layer.
struct LayerAsset {
  std::string name;
  std::string defaultState;
  float weight = 1.0f;
  float fade = 0.0f;
  std::vector<StateAsset> states;
  std::vector<TransitionAsset> transitions;
};

struct AnimatorAsset {
  std::vector<std::string> bones;  // paths under the animator's node
  std::vector<ClipAsset> clips;
  std::vector<LayerAsset> layers;
};

}  // namespace engine
