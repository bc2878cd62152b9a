/*
 * Turns setter calls, loaded fields and pointer input into one constrained value, and turns that
 * value into anchors. Value changes made here end in Set(), which constrains, stores, moves the
 * fill and handle, and only then notifies. Pointer input takes a longer way round: screen position
 * to fraction, fraction to value, then Set().
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Slider::Register(ComponentRegistry& registry) {
  registry.Register<Slider>("Slider")
      .Field("minValue", &Slider::_minValue)
      .Field("maxValue", &Slider::_maxValue)
      .Field("value", &Slider::_value)
      .Field("wholeNumbers", &Slider::wholeNumbers)
      .Field("interactable", &Slider::interactable)
      .Field("fillRect", &Slider::fillRect)
      .Field("handleRect", &Slider::handleRect);
}

// The new limit is stored first, so that Set() constrains the old value against it. With a value
// of 2, raising the minimum to 5 gives 5 and one notification. If the value stays put, the call
// still redraws, because its fraction of the range has moved.
void Slider::SetMinValue(float minValue) {
  _minValue = minValue;
  Set(_value, true);
}

void Slider::SetMaxValue(float maxValue) {
  _maxValue = maxValue;
  Set(_value, true);
}

void Slider::SetValue(float value) {
  Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
  Set(value, false);
}

float Slider::normalizedValue() const {
  // An empty range would divide by zero below.
  if (_maxValue == _minValue) return 0.0f;
  return std::clamp((_value - _minValue) / (_maxValue - _minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) {
  Set(_minValue + (_maxValue - _minValue) * std::clamp(normalized, 0.0f, 1.0f), true);
}

bool Slider::IsInteractable() const {
  return interactable && FadeGroup::AllowsInteraction(node());
}

float Slider::Constrain(float value) const {
  if (std::isnan(value)) value = _minValue;
  // The limits are sorted because std::clamp requires low <= high. A reversed range therefore
  // works too: from 10 down to 0, a value of 2 has the fraction (2 - 10) / (0 - 10) = 0.8.
  value = std::clamp(value, std::min(_minValue, _maxValue), std::max(_minValue, _maxValue));
  return wholeNumbers ? std::round(value) : value;
}

void Slider::Set(float value, bool notify) {
  const float constrained = Constrain(value);
  const bool changed = constrained != _value;
  _value = constrained;
  UpdateVisuals();
  // Runs last, so a listener that reads value() or the anchors sees the new state, and one that
  // sets the same value again ends the chain because nothing changed.
  if (changed && notify) onValueChanged.Invoke(_value);
}

void Slider::SetFromPointer(const PointerEventData& eventData) {
  if (!IsInteractable()) return;
  const RectTransform* area = nullptr;
  // The fill's parent is measured, not the fill itself, whose width follows the value.
  if (fillRect && fillRect->node().parent()) area = fillRect->node().parent()->GetComponent<RectTransform>();
  if (!area) area = GetComponent<RectTransform>();
  if (!area) return;
  const Rect bounds = area->screenRect();
  if (bounds.width() <= 0.0f) return;
  // With bounds from x = 200 to 600, a pointer at 300 gives 0.25, or 2.5 in a range of 0 to 10. A
  // drag beyond either end is clamped by SetNormalizedValue().
  SetNormalizedValue((eventData.position.x - bounds.min.x) / bounds.width());
}

void Slider::OnPointerDown(const PointerEventData& eventData) {
  SetFromPointer(eventData);
}

void Slider::OnDrag(const PointerEventData& eventData) {
  SetFromPointer(eventData);
}

// Content sets the fields directly: bring the value into its range before anyone reads it.
void Slider::OnEnable() {
  Set(_value, false);
}

void Slider::UpdateVisuals() {
  const float t = normalizedValue();
  if (fillRect) {
    fillRect->anchorMin.x = 0.0f;
    fillRect->anchorMax.x = t;
  }
  if (handleRect) {
    handleRect->anchorMin.x = t;
    handleRect->anchorMax.x = t;
  }
}

}  // namespace engine::ui
