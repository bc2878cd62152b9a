#pragma once

#include <type_traits>

#include "game/framework/BehaviourComponent.h"
#include "game/framework/IBehaviourWithModel.h"
#include "game/framework/IObservable.h"
#include "game/framework/IObserver.h"
#include "game/framework/Observable.h"

namespace Game {

// A view component bound to one model: it redraws (OnModelChanged) when bound and whenever the model
// signals a change. A model given before the component starts is only stored and bound at start, so
// the first draw sees a started component. Subclasses overriding OnStart call this class's OnStart.
template <class T>
class BehaviourWithModel : public BehaviourComponent, public IObserver, public IBehaviourWithModel<T> {
  static_assert(std::is_base_of_v<Observable, T>, "a view binds to an Observable model");

 public:
  T* Model() const { return _model; }

  void SetModel(T* model) override {
    if (_model != nullptr) _model->RemoveObserver(this);
    if (!_isStarted) {
      _model = model;
      return;
    }
    OnApplyModel(model);
    _model = model;
    if (_model != nullptr) {
      _model->AddObserver(this);
      OnModelChanged(_model);
    }
  }

  void OnObjectChanged(IObservable& observable) override {
    T* changed = dynamic_cast<T*>(&observable);
    OnModelChanged(changed != nullptr ? changed : _model);
  }

  void OnDestroy() final {
    if (_released) return;
    _released = true;
    OnReleaseResources();
    SetModel(nullptr);
  }

 protected:
  void OnStart() override {
    _isStarted = true;
    if (_model != nullptr) SetModel(_model);
  }

  // The redraw hook.
  virtual void OnModelChanged(T* /*model*/) {}
  // Called before a new model (or none) is bound.
  virtual void OnApplyModel(T* /*model*/) {}

  bool _isStarted = false;
  T* _model = nullptr;
};

}  // namespace Game
