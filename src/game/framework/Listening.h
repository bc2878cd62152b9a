#pragma once

#include "game/framework/Subscriptions.h"

namespace Game {

// Base of what holds subscriptions that end together: a state when it is left, a screen when it hides,
// a module when its gym visit ends. Listen subscribes one of the owner's methods and records it;
// StopListening takes every recorded subscription off again, so nothing is removed by hand.
class Listening {
 public:
  // Holds subscriptions made through Listen.
  bool IsListening() const { return !_subscriptions.Empty(); }

 protected:
  Listening() = default;
  ~Listening() = default;

  //   Listen<&RoomHiddenState::OnLvlChanged>(_gameManager->LEVEL_CHANGED);
  template <auto Method, class List>
  void Listen(List& list) {
    _subscriptions.Listen<Method>(list, Self<Method>());
  }
  // Ends one such subscription before the others.
  template <auto Method, class List>
  void Unlisten(List& list) {
    _subscriptions.Unlisten<Method>(list, Self<Method>());
  }
  // Observes model with observer (the owner itself, as an IObserver) until listening stops.
  void Observe(IObservable& model, IObserver* observer) { _subscriptions.Observe(model, observer); }
  void StopListening() { _subscriptions.RemoveAll(); }

  // The owner as the class that declares Method, the object a listener of Method calls.
  template <auto Method>
  MethodClass<Method>* Self() {
    return static_cast<MethodClass<Method>*>(this);
  }

 private:
  Subscriptions _subscriptions;
};

}  // namespace Game
