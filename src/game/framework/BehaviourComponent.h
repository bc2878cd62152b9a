#pragma once

#include "engine/scene/Component.h"

namespace Game {

// Base of the game's view components. The engine's Start reaches subclasses as OnStart; OnDestroy
// releases resources once, however often the engine reports the destruction.
class BehaviourComponent : public engine::Component {
 public:
  void Start() final { OnStart(); }
  void OnDestroy() override;

 protected:
  virtual void OnStart() {}
  virtual void OnReleaseResources() {}

  bool _released = false;
};

}  // namespace Game
