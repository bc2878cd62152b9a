#pragma once

#include <glm/glm.hpp>

#include "game/framework/BehaviourComponent.h"

namespace engine::ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace Game {

// One on/off switch of the settings screen: a track that turns green with its knob on the right when on,
// grey with the knob on the left when off, and "On" or "Off" beside it. The screen decides what a press
// changes; the switch only shows it.
class SettingSwitchView : public BehaviourComponent {
 public:
  static constexpr float kKnobTravel = 42.0f;  // from the track's middle, canvas units
  static constexpr glm::vec4 kOnColor{0.33f, 0.74f, 0.4f, 1.0f};
  static constexpr glm::vec4 kOffColor{0.62f, 0.63f, 0.67f, 1.0f};

  void SetOn(bool on);
  bool IsOn() const { return _on; }
  engine::ui::Button* Button() const { return _button; }

  static void Register();

 private:
  engine::ui::Button* _button = nullptr;
  engine::ui::Image* _track = nullptr;
  engine::ui::RectTransform* _knob = nullptr;
  engine::ui::Text* _stateText = nullptr;
  bool _on = false;
};

}  // namespace Game
