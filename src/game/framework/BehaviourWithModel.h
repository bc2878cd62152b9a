#pragma once

#include "game/framework/BehaviourComponent.h"
#include "game/framework/IBehaviourWithModel.h"
#include "game/framework/ModelObserver.h"

namespace Game {

// A view component bound to one model: it redraws (OnModelChanged) when bound and whenever the model
// signals a change. A model given before the component starts is only stored and bound at start, so
// the first draw sees a started component. Subclasses overriding OnStart call this class's OnStart.
template <class T>
class BehaviourWithModel : public BehaviourComponent, public ModelObserver<T>, public IBehaviourWithModel<T> {
 public:
  void SetModel(T* model) override {
    if (_isStarted)
      this->BindModel(model);
    else
      this->KeepModel(model);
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
    if (this->_model != nullptr) SetModel(this->_model);
  }

  void OnModelChanged(T* /*model*/) override {}

  bool _isStarted = false;
};

}  // namespace Game
