#pragma once

#include <type_traits>

#include "game/framework/IObservable.h"
#include "game/framework/IObserver.h"
#include "game/framework/Observable.h"
#include "game/ui/BaseHud.h"

namespace Game {

// A screen view that draws a model and redraws whenever the model reports a change.
template <class T>
class BaseHudWithModel : public BaseHud, public IObserver {
  static_assert(std::is_base_of_v<Observable, T>, "a view observes an Observable model");

 public:
  T* Model() const { return _model; }

  void SetModel(T* model) {
    if (_model != nullptr) _model->RemoveObserver(this);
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

  void OnDestroy() override {
    if (_model != nullptr) _model->RemoveObserver(this);
    _model = nullptr;
    BaseHud::OnDestroy();
  }

 protected:
  virtual void OnModelChanged(T* model) = 0;
  virtual void OnApplyModel(T* /*model*/) {}

  T* _model = nullptr;
};

}  // namespace Game
