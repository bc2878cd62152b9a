#pragma once

#include <glm/glm.hpp>

#include "engine/tween/Ease.h"

#include "game/framework/BehaviourComponent.h"
#include "game/framework/Event.h"

namespace engine::ui {
class RectTransform;
}

namespace Game {

// A screen-space sprite that bursts out and flies to a target (the stars of a progress award): it moves to
// an intro point while growing, then flies to the end point while shrinking back, and reports arrival.
class SpriteView : public BehaviourComponent {
 public:
  Event<SpriteView*> ON_MOVE_COMPLETE;

  engine::ui::RectTransform* RectTransform() const { return _rectTransform; }

  void Awake() override;
  void DoIntroAnimation(glm::vec3 endIntroPosition, glm::vec3 endPosition);
  void DoMoveAnimation();
  void OnMoveEnd();

  static void Register();

 private:
  static constexpr float _introDuration = 0.75f;
  static constexpr float _moveDuration = 1.0f;
  static constexpr float _scaleDurationKoef = 0.5f;
  static constexpr float _maxScale = 2.5f;

  void MoveTo(glm::vec3 position, float duration, engine::Ease ease, void (SpriteView::*then)());

  engine::ui::RectTransform* _rectTransform = nullptr;
  glm::vec3 _endPosition{0.0f};
};

}  // namespace Game
