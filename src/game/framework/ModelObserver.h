#pragma once

#include <type_traits>

#include "game/framework/IObservable.h"
#include "game/framework/IObserver.h"
#include "game/framework/Observable.h"

namespace Game {

// The binding that every view of one model shares: it watches the model, redraws when bound and whenever
// the model signals a change, and lets go of the old model before a new one is bound.
template <class T>
class ModelObserver : public IObserver {
  static_assert(std::is_base_of_v<Observable, T>, "a view observes an Observable model");

 public:
  T* Model() const { return _model; }

  void OnObjectChanged(IObservable& observable) override {
    T* changed = dynamic_cast<T*>(&observable);
    OnModelChanged(changed != nullptr ? changed : _model);
  }

 protected:
  // Stops watching the old model, then binds the new one (or none) and draws it.
  void BindModel(T* model) {
    Unwatch();
    OnApplyModel(model);
    _model = model;
    if (_model != nullptr) {
      _model->AddObserver(this);
      OnModelChanged(_model);
    }
  }
  // Stores a model without watching or drawing it yet.
  void KeepModel(T* model) {
    Unwatch();
    _model = model;
  }
  void ReleaseModel() {
    Unwatch();
    _model = nullptr;
  }

  // The redraw hook.
  virtual void OnModelChanged(T* model) = 0;
  // Called before a new model (or none) is bound.
  virtual void OnApplyModel(T* /*model*/) {}

  T* _model = nullptr;

 private:
  void Unwatch() {
    if (_model != nullptr) _model->RemoveObserver(this);
  }
};

}  // namespace Game
