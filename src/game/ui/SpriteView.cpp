/*
 * Plays a two-leg flight as a chain of tweens on one RectTransform. DoIntroAnimation starts the
 * first leg and a growing scale tween; the end of that leg calls DoMoveAnimation, and the end of
 * the second calls OnMoveEnd, which raises ON_MOVE_COMPLETE with this sprite.
 */
#include "game/ui/SpriteView.h"

#include "engine/core/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"

namespace Game {

void SpriteView::Awake() {
  if (_rectTransform == nullptr) _rectTransform = GetComponent<engine::ui::RectTransform>();
}

void SpriteView::MoveTo(glm::vec3 position, float duration, engine::Ease ease, void (SpriteView::*then)()) {
  auto& tweens = engine::Engine::Current().Service<engine::TweenManager>();
  engine::ui::RectTransform* rect = _rectTransform;
  tweens
      .To<glm::vec3>([rect] { return rect->position(); },
                     [rect](const glm::vec3& p) { rect->SetPosition(p); }, position, duration, &rect->node())
      .SetEase(ease)
      .OnComplete([this, then] { (this->*then)(); });
}

void SpriteView::DoIntroAnimation(glm::vec3 endIntroPosition, glm::vec3 endPosition) {
  // Kept until the first leg ends, when DoMoveAnimation reads it.
  _endPosition = endPosition;
  MoveTo(endIntroPosition, _introDuration, engine::Ease::OutSine, &SpriteView::DoMoveAnimation);
  // Scaling lasts 0.75 * 0.5 = 0.375, so the sprite reaches scale 2.5 halfway through the leg.
  engine::Engine::Current()
      .Service<engine::TweenManager>()
      .Scale(_rectTransform->node(), _maxScale, _introDuration * _scaleDurationKoef)
      .SetEase(engine::Ease::OutBack);
}

void SpriteView::DoMoveAnimation() {
  MoveTo(_endPosition, _moveDuration, engine::Ease::OutCubic, &SpriteView::OnMoveEnd);
  // Back to scale 1 after 1.0 * 0.5 = 0.5, half of the flight.
  engine::Engine::Current()
      .Service<engine::TweenManager>()
      .Scale(_rectTransform->node(), 1.0f, _moveDuration * _scaleDurationKoef)
      .SetEase(engine::Ease::OutCirc);
}

void SpriteView::OnMoveEnd() {
  ON_MOVE_COMPLETE.Invoke(this);
}

void SpriteView::Register() {
  engine::ComponentRegistry::Instance()
      .Register<SpriteView>("SpriteView")
      .Field("_rectTransform", &SpriteView::_rectTransform);
}

}  // namespace Game
