#include "game/characters/player/Joystick.h"

#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"

namespace Game {

namespace {
constexpr int32_t kFirstTouch = 0;
}

void Joystick::OnStart() {
  Show(false);
}

void Joystick::Show(bool shown) {
  if (_background != nullptr) _background->SetActive(shown);
  if (_handle != nullptr) _handle->SetActive(shown);
}

void Joystick::OnPointerDown(const engine::ui::PointerEventData& eventData) {
  OnDrag(eventData);
}

// The touch is read from the event itself: a mouse has no touch list to read it from.
void Joystick::OnDrag(const engine::ui::PointerEventData& eventData) {
  if (!eventData.IsPointerMoving() || eventData.pointerId != kFirstTouch) return;
  _oneTouch = eventData;
  _touchPosition = eventData.position;
  auto* handle = _handle->GetComponent<engine::ui::RectTransform>();
  const glm::vec3 touch(_touchPosition, 0.0f);
  if (!IsTouched) {
    IsTouched = true;
    _isDragged = true;
    Show(true);
    _background->GetComponent<engine::ui::RectTransform>()->SetPosition(touch);
  }
  // The knob is a child of the base, anchored at its centre: its anchored position is its offset.
  handle->SetPosition(touch);
  glm::vec2 offset = handle->anchoredPosition;
  if (glm::dot(offset, offset) > _maxRadius * _maxRadius) offset = glm::normalize(offset) * _maxRadius;
  handle->anchoredPosition = offset;
  Horizontal = offset.x / _maxRadius;
  Vertical = offset.y / _maxRadius;
}

void Joystick::OnPointerUp(const engine::ui::PointerEventData& eventData) {
  if (eventData.pointerId != kFirstTouch) return;
  Release();
}

void Joystick::Release() {
  IsTouched = false;
  _isDragged = false;
  Show(false);
}

void Joystick::Update() {
  if (_isDragged) return;
  const glm::vec2 keys = engine::Input::MoveAxis();
  if (keys != glm::vec2(0.0f)) {
    const glm::vec2 direction = glm::normalize(keys);
    IsTouched = true;
    Horizontal = direction.x;
    Vertical = direction.y;
  } else {
    IsTouched = false;
  }
}

// A stick switched off mid-drag never hears the release: let go now, or the next player would walk on.
void Joystick::OnDisable() {
  Release();
}

void Joystick::Register() {
  engine::ComponentRegistry::Instance()
      .Register<Joystick>("Joystick")
      .Field("_background", &Joystick::_background)
      .Field("_handle", &Joystick::_handle);
}

}  // namespace Game
