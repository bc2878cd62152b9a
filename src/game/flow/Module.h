#pragma once

#include "game/framework/IDisposable.h"
#include "game/framework/Injectable.h"
#include "game/framework/Listening.h"

namespace Game {

// A level-scoped service that the play state creates, injects and initializes for one gym visit and
// disposes when the visit ends. Module<> is the base the play state holds; Module<TView> is built with the
// view component it runs on. What a module listens to through Listen goes with its base's Dispose, which
// a module's Dispose calls first.
template <class TView = void>
class Module;

template <>
class Module<void> : public Injectable, public IDisposable, public Listening {
 public:
  virtual void Initialize() = 0;
  void Dispose() override { StopListening(); }
};

template <class TView>
class Module : public Module<> {
 public:
  explicit Module(TView* view) : _view(view) {}

 protected:
  TView* _view;
};

}  // namespace Game
