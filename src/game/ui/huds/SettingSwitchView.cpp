/*
 * Draws a switch in its on or off state and remembers that state for IsOn. It attaches no press
 * handler, so whoever owns the switch must call SetOn.
 */
#include "game/ui/huds/SettingSwitchView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Game {

void SettingSwitchView::SetOn(bool on) {
  // The state is stored even when the parts are missing, so IsOn stays right for a partly built
  // switch.
  _on = on;
  if (_track != nullptr) _track->color = on ? kOnColor : kOffColor;
  if (_knob != nullptr) _knob->anchoredPosition.x = on ? kKnobTravel : -kKnobTravel;
  if (_stateText != nullptr) _stateText->SetText(on ? "On" : "Off");
}

void SettingSwitchView::Register() {
  engine::ComponentRegistry::Instance()
      .Register<SettingSwitchView>("SettingSwitchView")
      .Field("_button", &SettingSwitchView::_button)
      .Field("_track", &SettingSwitchView::_track)
      .Field("_knob", &SettingSwitchView::_knob)
      .Field("_stateText", &SettingSwitchView::_stateText);
}

}  // namespace Game
