#pragma once

#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "game/framework/BehaviourComponent.h"

namespace engine::ui {
class Button;
class RectTransform;
}  // namespace engine::ui

namespace Game {

// The press look of a button: it shrinks a little while held and springs back when released.
class ButtonAnimation : public BehaviourComponent,
                        public engine::ui::IPointerDownHandler,
                        public engine::ui::IPointerUpHandler {
 public:
  void Awake() override;
  void OnPointerDown(const engine::ui::PointerEventData& eventData) override;
  void OnPointerUp(const engine::ui::PointerEventData& eventData) override;

  void PlayScaleIn();
  void PlayScaleOut();

  static void Register();

 private:
  bool IsInteractable();

  bool _depensOnInteactability = true;
  engine::ui::Button* _buttonCached = nullptr;
  bool _buttonLookedUp = false;
  float _animationDurationIn = 0.05f;
  float _animationDurationOut = 0.15f;
  float _toScaleIn = 0.9f;
  float _amplitude = 1.0f;
  engine::ui::RectTransform* _rectTransform = nullptr;
};

}  // namespace Game
