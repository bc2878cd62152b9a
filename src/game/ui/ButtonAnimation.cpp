/*
 * Answers pointer presses with scale tweens on the node's RectTransform. A press or release first
 * passes IsInteractable, then starts the matching tween, which replaces the one before it.
 * PlayScaleIn and PlayScaleOut can also be called directly, and then skip that check.
 */
#include "game/ui/ButtonAnimation.h"

#include "engine/core/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace Game {

void ButtonAnimation::Awake() {
  _rectTransform = GetComponent<engine::ui::RectTransform>();
}

// Without a Button on the node the answer is the opposite of _depensOnInteactability, so by
// default such a node does not animate.
bool ButtonAnimation::IsInteractable() {
  if (!_buttonLookedUp) {
    _buttonCached = GetComponent<engine::ui::Button>();
    // Set even when no Button was found, so the lookup runs once and a Button added later goes
    // unnoticed.
    _buttonLookedUp = true;
  }
  if (_buttonCached != nullptr) return _buttonCached->interactable;
  return !_depensOnInteactability;
}

void ButtonAnimation::OnPointerDown(const engine::ui::PointerEventData& /*eventData*/) {
  if (IsInteractable()) PlayScaleIn();
}

void ButtonAnimation::OnPointerUp(const engine::ui::PointerEventData& /*eventData*/) {
  if (IsInteractable()) PlayScaleOut();
}

void ButtonAnimation::PlayScaleIn() {
  if (_rectTransform == nullptr) return;
  auto& tweens = engine::Engine::Current().Service<engine::TweenManager>();
  // A quick tap can release before the shrink ends; killing the old tween keeps two from writing
  // the same scale.
  tweens.Kill(_rectTransform->node());
  tweens.Scale(_rectTransform->node(), _toScaleIn, _animationDurationIn).SetEase(engine::Ease::InOutQuad);
}

void ButtonAnimation::PlayScaleOut() {
  if (_rectTransform == nullptr) return;
  auto& tweens = engine::Engine::Current().Service<engine::TweenManager>();
  tweens.Kill(_rectTransform->node());
  // Returns to scale 1, not to the scale before the press. OutBack overshoots its target before
  // settling, which gives the spring.
  tweens.Scale(_rectTransform->node(), 1.0f, _animationDurationOut)
      .SetEase(engine::Ease::OutBack, _amplitude);
}

void ButtonAnimation::Register() {
  engine::ComponentRegistry::Instance()
      .Register<ButtonAnimation>("ButtonAnimation")
      .Field("_depensOnInteactability", &ButtonAnimation::_depensOnInteactability)
      .Field("_animationDurationIn", &ButtonAnimation::_animationDurationIn)
      .Field("_animationDurationOut", &ButtonAnimation::_animationDurationOut)
      .Field("_toScaleIn", &ButtonAnimation::_toScaleIn)
      .Field("_amplitude", &ButtonAnimation::_amplitude);
}

}  // namespace Game
