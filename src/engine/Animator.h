#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {

class ComponentRegistry;
class AnimatorController;

// Poses a character's or a machine's child nodes from an animator asset (content/animators/<name>.json):
// layers of states, each state a clip of keyframed local poses of named bones, looping or not, with trigger
// transitions. Layer 0 is the base; higher layers (the carry layer) blend over it by their weight. The
// animator advances in Update by the frame time and poses the bones at once.
class Animator : public Component {
 public:
  static void Register(ComponentRegistry& registry);
  // The hash the game plays states and sets triggers by.
  static int32_t StringToHash(const std::string& name);

  // The asset path under content/animators/, without ".json" (set in the scene).
  std::string controller;
  float speed = 1.0f;

  // Plays the state with that hash on the layer from a normalised time (0 = its start); -1 keeps the
  // layer's current time. An unknown hash is a content error.
  void Play(int32_t stateHash, int layer = 0, float normalizedTime = 0.0f);
  void Play(const std::string& stateName, int layer = 0, float normalizedTime = 0.0f) {
    Play(StringToHash(stateName), layer, normalizedTime);
  }
  void SetTrigger(int32_t hash);
  void SetTrigger(const std::string& name) { SetTrigger(StringToHash(name)); }
  void ResetTrigger(int32_t hash);
  void SetLayerWeight(int layer, float weight);
  float GetLayerWeight(int layer) const;
  int layerCount() const;
  // Advances every layer by deltaTime seconds and poses the bones.
  void Update(float deltaTime);

  // The current state of a layer: its name, and its normalised time (whole loops included).
  const std::string& CurrentStateName(int layer = 0) const;
  float CurrentNormalizedTime(int layer = 0) const;

  void Awake() override;
  void Update() override;

 private:
  struct LayerState {
    int state = -1;
    float time = 0.0f;
    float weight = 0.0f;
  };
  const AnimatorController* _asset = nullptr;
  std::vector<LayerState> _layers;
  std::vector<int32_t> _triggers;
};

}  // namespace engine
