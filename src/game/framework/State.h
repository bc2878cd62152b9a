#pragma once

#include "game/framework/IDisposable.h"
#include "game/framework/Injectable.h"
#include "game/framework/Listening.h"

namespace Game {

// Base of every state. A state manager injects a state each time it switches to it, then calls
// Initialize; Dispose is called when the state is left. A state subscribes through Listen while it is
// current, and Dispose takes every such subscription off again: a state that overrides Dispose for
// other work calls its base's Dispose too (the state manager refuses a state that still listens).
class State : public Injectable, public IDisposable, public Listening {
 public:
  virtual void Initialize() = 0;
  void Dispose() override { StopListening(); }
};

}  // namespace Game
