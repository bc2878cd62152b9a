#pragma once

#include "game/framework/IDisposable.h"
#include "game/framework/Injectable.h"

namespace Game {

// A level-scoped service that the play state creates, injects and initializes for one gym visit and
// disposes when the visit ends. Module<> is the base the play state holds; Module<TView> is built with the
// view component it runs on.
template <class TView = void>
class Module;

template <>
class Module<void> : public Injectable, public IDisposable {
 public:
  virtual void Initialize() = 0;
  void Dispose() override = 0;
};

template <class TView>
class Module : public Module<> {
 public:
  explicit Module(TView* view) : _view(view) {}

 protected:
  TView* _view;
};

}  // namespace Game
