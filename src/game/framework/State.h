#pragma once

#include "game/framework/IDisposable.h"
#include "game/framework/Injectable.h"

namespace Game {

// Base of every state. A state manager injects a state each time it switches to it, then calls
// Initialize; Dispose is called when the state is left. Subscribe in Initialize, unsubscribe in Dispose.
class State : public Injectable, public IDisposable {
 public:
  virtual void Initialize() = 0;
  void Dispose() override {}
};

}  // namespace Game
