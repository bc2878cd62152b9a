/*
 * Turns pointer events into a pressed flag, a tint and the onClick signal, checking
 * interactability at each use.
 */
#include "engine/ui/Button.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/FadeGroup.h"

namespace engine::ui {

void Button::Register(ComponentRegistry& registry) {
  registry.Register<Button>("Button")
      .Field("interactable", &Button::interactable)
      .Field("normalColor", &Button::normalColor)
      .Field("pressedColor", &Button::pressedColor)
      .Field("disabledColor", &Button::disabledColor);
}

bool Button::IsInteractable() const {
  return interactable && FadeGroup::AllowsInteraction(node());
}

Button::State Button::state() const {
  // Comes first, so a button switched off while held shows Disabled although _pressed is still
  // true.
  if (!IsInteractable()) return State::Disabled;
  return _pressed ? State::Pressed : State::Normal;
}

glm::vec4 Button::tint() const {
  switch (state()) {
    case State::Pressed:
      return pressedColor;
    case State::Disabled:
      return disabledColor;
    case State::Normal:
      break;
  }
  return normalColor;
}

void Button::OnPointerDown(const PointerEventData&) {
  if (IsInteractable()) _pressed = true;
}

void Button::OnPointerUp(const PointerEventData&) {
  // Cleared without asking IsInteractable, or a button switched off during a press would stay
  // pressed.
  _pressed = false;
}

void Button::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) onClick.Invoke();
}

void Button::OnDisable() {
  // The event system skips disabled components, so the later pointer up would not clear this.
  _pressed = false;
}

}  // namespace engine::ui
