#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"

namespace engine {
class ComponentRegistry;
}  // namespace engine

namespace engine::ui {

class RectTransform;

// A left-to-right value picker. Pressing or dragging sets the value from where the pointer is across the
// fill area (the fill rect's parent, else the slider itself). The fill rect is stretched from the left
// of its parent to the value; the optional handle sits at the value.
class Slider : public Component, public IPointerDownHandler, public IDragHandler {
 public:
  Signal<float> onValueChanged;
  bool interactable = true;
  bool wholeNumbers = false;
  RectTransform* fillRect = nullptr;
  RectTransform* handleRect = nullptr;

  static void Register(engine::ComponentRegistry& registry);

  float minValue() const { return _minValue; }
  float maxValue() const { return _maxValue; }
  // A new range pulls the value into it (and notifies if that changes it).
  void SetMinValue(float minValue);
  void SetMaxValue(float maxValue);

  float value() const { return _value; }
  // Clamped to the range (and rounded for whole numbers); onValueChanged runs only when it changes.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  // 0 at the minimum, 1 at the maximum (0 for an empty range).
  float normalizedValue() const;
  void SetNormalizedValue(float normalized);

  bool IsInteractable() const;

  void OnPointerDown(const PointerEventData& eventData) override;
  void OnDrag(const PointerEventData& eventData) override;
  void OnEnable() override;

 private:
  void Set(float value, bool notify);
  float Constrain(float value) const;
  void SetFromPointer(const PointerEventData& eventData);
  void UpdateVisuals();

  float _minValue = 0.0f;
  float _maxValue = 1.0f;
  float _value = 0.0f;
};

}  // namespace engine::ui
