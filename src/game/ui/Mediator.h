#pragma once

#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenManager.h"
#include "game/framework/Injectable.h"
#include "game/framework/Listening.h"
#include "game/framework/TypeName.h"
#include "game/ui/BaseHud.h"

namespace Game {

// The logic of one screen. Mediator<> is the base the HUD manager holds; Mediator<TView> drives a view of
// class TView. A fresh mediator is made every time a screen opens. What it listens to through Listen
// while it is shown is taken off when it hides, after its Hide.
template <class TView = void>
class Mediator;

template <>
class Mediator<void> : public Injectable, public Listening {
 public:
  ~Mediator() override = default;
  virtual std::type_index ViewType() const = 0;
  virtual void Mediate(BaseHud* view) = 0;
  virtual void Unmediate() = 0;
  virtual void InternalShow() = 0;
  virtual void InternalHide() = 0;
  // Bound to its view and the view is active. A screen that closed itself (its own InternalHide) stays
  // listed by the HUD manager until its type is hidden, but is no longer shown.
  virtual bool IsShown() const = 0;
};

template <class TView>
class Mediator : public Mediator<> {
  static_assert(std::is_base_of_v<BaseHud, TView>, "a mediator drives a screen view");

 public:
  TView* View() const { return _view; }

  std::type_index ViewType() const override { return typeid(TView); }
  void Mediate(BaseHud* view) override {
    _view = dynamic_cast<TView*>(view);
    if (_view == nullptr)
      throw std::logic_error(TypeName::Dotted(typeid(*this)) + " cannot drive a " +
                             TypeName::Dotted(typeid(*view)));
  }
  void Unmediate() override { _view = nullptr; }
  bool IsShown() const override { return _view != nullptr && _view->IsActive(); }
  void InternalShow() override {
    _view->SetIsActive(true);
    Show();
  }
  void InternalHide() override {
    _view->SetIsActive(false);
    Hide();
    StopListening();
  }

  virtual void Show() = 0;
  // Undoes what Show did besides listening (that goes by itself once Hide returns).
  virtual void Hide() {}

  // The screens' pop-in: from nothing to full size.
  static void ScaleUp(engine::Node& transform, float duration) {
    transform.SetLocalScale(glm::vec3(0.0f));
    engine::Engine::Current().Service<engine::TweenManager>().Scale(transform, glm::vec3(1.0f), duration);
  }

 protected:
  TView* _view = nullptr;
};

}  // namespace Game
