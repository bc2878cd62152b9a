#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClip.h"

namespace engine {

struct AnimatorAsset;

// The runtime form of an animator file (content/animators/<name>.json, records in AnimatorAsset.h): its
// bones, clips and layers of states with the names checked and turned into indices. Every animator that
// names the file shares one controller.
class AnimatorController {
 public:
  struct State {
    std::string name;
    int32_t hash = 0;
    const AnimationClip* clip = nullptr;
    bool loop = true;
    float speed = 1.0f;
    int next = -1;  // state entered when a state played once ends; -1 holds the last pose
    // (trigger hash, target state) pairs that leave this state.
    std::vector<std::pair<int32_t, int>> exits;
  };
  struct Layer {
    std::string name;
    int defaultState = 0;
    float weight = 1.0f;
    float fade = 0.0f;
    std::vector<State> states;

    // The index of the state with that hash, or -1.
    int FindState(int32_t hash) const;
  };

  // The controller of content/animators/<name>.json, read and checked on first use and kept while the
  // content cache lives (and, for the animators using it, for good). A file that names a missing state, bone
  // or clip throws ContentError naming the file and the field.
  static const AnimatorController& Load(const std::string& name);
  // Builds a controller from a document; file names it in messages.
  static std::unique_ptr<AnimatorController> FromJson(const nlohmann::json& document, std::string file);

  const std::string& file() const { return _file; }
  const std::vector<std::string>& bones() const { return _bones; }
  const std::vector<Layer>& layers() const { return _layers; }
  const std::vector<std::unique_ptr<AnimationClip>>& clips() const { return _clips; }

 private:
  class Builder;

  std::string _file;
  std::vector<std::string> _bones;
  std::vector<std::unique_ptr<AnimationClip>> _clips;  // pointers into them stay put
  std::vector<Layer> _layers;
};

}  // namespace engine
