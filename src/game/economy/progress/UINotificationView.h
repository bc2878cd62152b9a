#pragma once

#include <string>

#include <glm/glm.hpp>

#include "game/framework/BehaviourComponent.h"
#include "game/framework/Event.h"

namespace engine::ui {
class RectTransform;
class Text;
}  // namespace engine::ui

namespace Game {

// A floating notice on the screen ("Reach Level 3 To Unlock"): it pops in at the point it is given,
// rises for a while and then reports that it is done.
class UINotificationView : public BehaviourComponent {
 public:
  static constexpr float _initialScale = 0.5f;
  static constexpr float _duartionScale = 0.25f;
  static constexpr float _amplitudeScaleIn = 2.0f;
  static constexpr float _duartionMove = 2.5f;
  static constexpr float _riseMin = 100.0f;
  static constexpr float _riseMax = 150.0f;

  Event<UINotificationView*> ON_REMOVE;

  engine::ui::Text* Text() const { return _text; }
  engine::ui::Text* LvlText() const { return _lvlText; }
  engine::ui::RectTransform* RectTransform() const { return _rectTransform; }

  void Awake() override;
  // screenPosition in screen pixels.
  void Initialize(glm::vec3 screenPosition, const std::string& message, int targetLvl);
  void FireRemove() { ON_REMOVE.Invoke(this); }

  static void Register();

 private:
  engine::ui::Text* _text = nullptr;
  engine::ui::Text* _lvlText = nullptr;
  engine::ui::RectTransform* _rectTransform = nullptr;
};

}  // namespace Game
