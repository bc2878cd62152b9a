#pragma once

#include "engine/scene/Component.h"

namespace engine {

class ComponentRegistry;

// Where sound is heard from: the node's world position. It can follow a target node every frame; the
// following stops by itself when the target is destroyed.
class AudioListener : public Component {
 public:
  static void Register(ComponentRegistry& registry);

  void Follow(Node* target) { _target = target; }
  void StopFollowing() { _target = nullptr; }
  Node* target() const { return _target; }

  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  Node* _target = nullptr;
};

}  // namespace engine
