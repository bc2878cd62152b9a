/*
 * Runs one notice from start to end with two tweens on its node: a quick growth in scale and a
 * longer rise. Initialize fills in the texts, resets what an earlier use left behind and starts
 * both; the end of the rise raises ON_REMOVE, on which the module takes the view back.
 */
#include "game/economy/progress/UINotificationView.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Game {

void UINotificationView::Awake() {
  // A transform set through the registered field wins; the lookup is a fallback. Initialize relies
  // on this check and uses the pointer untested.
  if (_rectTransform == nullptr) _rectTransform = GetComponent<engine::ui::RectTransform>();
  if (_rectTransform == nullptr)
    throw std::logic_error("UINotificationView " + node().Path() + " has no RectTransform");
}

void UINotificationView::Initialize(glm::vec3 screenPosition, const std::string& message, int targetLvl) {
  if (_text != nullptr) _text->SetText(message);
  if (_lvlText != nullptr) _lvlText->SetText(std::to_string(targetLvl));
  auto& tweens = engine::Engine::Current().Service<engine::TweenManager>();
  // A notice taken again from the pool starts over.
  tweens.Kill(node());
  node().SetLocalScale(glm::vec3(_initialScale));
  _rectTransform->SetPosition(screenPosition);
  engine::ui::RectTransform* rect = _rectTransform;
  // Each notice gets its own height: from y 400 it rises to somewhere between 500 and 550.
  const float top = screenPosition.y + engine::Random::Range(_riseMin, _riseMax);
  tweens
      .To<float>([rect] { return rect->position().y; },
                 [rect](const float& y) {
                   // Reads the current position and replaces only y, leaving x and z as they are.
                   // The tween is tied to the node, which lets Kill stop it on reuse or disposal.
                   glm::vec3 p = rect->position();
                   p.y = y;
                   rect->SetPosition(p);
                 },
                 top, _duartionMove, &node())
      .SetEase(engine::Ease::OutQuart)
      .OnComplete([this] { FireRemove(); });
  // Grows from 0.5 to full size in 0.25 seconds, a tenth of the rise, so only the rise decides
  // when the notice ends.
  tweens.Scale(node(), 1.0f, _duartionScale).SetEase(engine::Ease::OutQuad, _amplitudeScaleIn);
}

void UINotificationView::Register() {
  engine::ComponentRegistry::Instance()
      .Register<UINotificationView>("UINotificationView")
      .Field("_text", &UINotificationView::_text)
      .Field("_lvlText", &UINotificationView::_lvlText)
      .Field("_rectTransform", &UINotificationView::_rectTransform);
}

}  // namespace Game
