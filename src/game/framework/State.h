#pragma once

#include "game/framework/IDisposable.h"
#include "game/framework/Injectable.h"
#include "game/framework/Subscriptions.h"

namespace Game {

// Base of every state. A state manager injects a state each time it switches to it, then calls
// Initialize; Dispose is called when the state is left. A state subscribes through Listen while it is
// current, and Dispose takes every such subscription off again: a state that overrides Dispose for
// other work calls its base's Dispose too (the state manager refuses a state that still listens).
class State : public Injectable, public IDisposable {
 public:
  virtual void Initialize() = 0;
  void Dispose() override { _subscriptions.RemoveAll(); }

  // Holds subscriptions made through Listen; never true once Dispose has run.
  bool IsListening() const { return !_subscriptions.Empty(); }

 protected:
  // Subscribes one of this state's methods to list until the state is left:
  //   Listen<&RoomHiddenState::OnLvlChanged>(_gameManager->LEVEL_CHANGED);
  template <auto Method, class List>
  void Listen(List& list) {
    _subscriptions.Listen<Method>(list, Self<Method>());
  }
  // Ends such a subscription before the state is left.
  template <auto Method, class List>
  void Unlisten(List& list) {
    _subscriptions.Unlisten<Method>(list, Self<Method>());
  }

  // This state as the class that declares Method, the object a listener of Method calls.
  template <auto Method>
  MethodClass<Method>* Self() {
    return static_cast<MethodClass<Method>*>(this);
  }

 private:
  Subscriptions _subscriptions;
};

}  // namespace Game
