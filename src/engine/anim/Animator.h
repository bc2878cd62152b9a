#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Component.h"

namespace engine {

class ComponentRegistry;
class AnimatorController;
class Node;

// Poses a character's or a machine's child nodes from an animator asset (content/animators/<name>.json):
// layers of states, each state a clip of keyframed local poses of named bones, looping or not, with trigger
// transitions. Layer 0 is the base; higher layers (the carry layer) blend over it by their weight. The
// animator advances in Update by the frame time and poses the bones at once.
//
// Bones are found by their paths under the animator's node when it wakes (or is first used); their local
// transforms then are their rest pose: a bone (or a channel of one) that the base layer's state does not
// key is held there. A bone the asset lists that is not there throws ContentError naming the asset, the
// node and the field.
class Animator : public Component {
 public:
  static void Register(ComponentRegistry& registry);
  // The hash the game plays states and sets triggers by.
  static int32_t StringToHash(const std::string& name);

  // The asset path under content/animators/, without ".json" (set in the scene).
  std::string controller;
  float speed = 1.0f;

  // Plays the state with that hash on the layer from a normalised time (0 = its start); -1 keeps the
  // layer's current time. An unknown hash is a content error. A layer that does not exist is ignored.
  void Play(int32_t stateHash, int layer = 0, float normalizedTime = 0.0f);
  void Play(const std::string& stateName, int layer = 0, float normalizedTime = 0.0f) {
    Play(StringToHash(stateName), layer, normalizedTime);
  }
  // A trigger stays set until a transition of a current state takes it, or until it is reset.
  void SetTrigger(int32_t hash);
  void SetTrigger(const std::string& name) { SetTrigger(StringToHash(name)); }
  void ResetTrigger(int32_t hash);
  void ResetTrigger(const std::string& name) { ResetTrigger(StringToHash(name)); }
  void SetLayerWeight(int layer, float weight);
  float GetLayerWeight(int layer) const;
  int layerCount() const;
  // Takes set triggers, advances every layer by deltaTime seconds (times speed) and poses the bones.
  void Update(float deltaTime);

  // The current state of a layer: its name, and its normalised time (whole loops included).
  const std::string& CurrentStateName(int layer = 0) const;
  float CurrentNormalizedTime(int layer = 0) const;
  // The asset in use (null before the animator first binds).
  const AnimatorController* asset() const { return _asset; }

  void Awake() override;
  void Update() override;

 private:
  struct LayerState {
    int state = -1;
    float time = 0.0f;  // normalised
    float weight = 0.0f;
    std::vector<uint32_t> cursors;  // one per track of the layer's longest clip (AnimationClip::Track::Find)
  };
  struct Pose {
    std::vector<glm::vec3> positions;
    std::vector<glm::quat> rotations;
  };

  // Loads the asset and finds the bones, once.
  void Bind();
  void Enter(size_t layer, int state, float normalizedTime);
  void TakeTrigger(size_t layer);
  void Advance(size_t layer, float deltaTime);
  void Evaluate(float deltaTime);
  // Whether every layer that adds to the pose plays a still clip (see _poseHeld).
  bool AllLayersStill() const;
  // Writes the pose to the bones; with onlyChanged, a bone that already shows it is left alone, so the
  // world values it keeps stay.
  void WritePose(bool onlyChanged);

  const AnimatorController* _asset = nullptr;
  std::vector<LayerState> _layers;
  std::vector<int32_t> _triggers;
  std::vector<Node*> _bones;
  Pose _rest;
  Pose _pose;      // this update's result, before it is written to the bones
  Pose _fadeFrom;  // what the bones showed when the base layer last changed state
  // A machine at rest poses its bones the same every frame: while no layer changes state or weight,
  // every layer that adds to the pose plays a still clip and no fade runs, _pose is kept as it is.
  bool _layersStill = false;
  bool _poseHeld = false;
  float _fadeLeft = 0.0f;
  float _fadeLength = 0.0f;
};

}  // namespace engine
