#pragma once

#include "game/framework/ModelObserver.h"
#include "game/ui/BaseHud.h"

namespace Game {

// A screen view that draws a model and redraws whenever the model reports a change.
template <class T>
class BaseHudWithModel : public BaseHud, public ModelObserver<T> {
 public:
  void SetModel(T* model) { this->BindModel(model); }

  void OnDestroy() override {
    this->ReleaseModel();
    BaseHud::OnDestroy();
  }
};

}  // namespace Game
