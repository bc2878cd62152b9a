#pragma once

#include <glm/glm.hpp>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine {
class ComponentRegistry;
}  // namespace engine

namespace engine::ui {

// Clicks when a pointer goes down and comes up again over it. Held down, it looks pressed: graphics on
// its node are drawn tinted by the colour of its state.
class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
 public:
  enum class State { Normal, Pressed, Disabled };

  Signal<> onClick;
  bool interactable = true;
  glm::vec4 normalColor{1.0f};
  glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  static void Register(engine::ComponentRegistry& registry);

  // Its own flag, and no fade group above says otherwise.
  bool IsInteractable() const;
  bool pressed() const { return _pressed; }
  State state() const;
  glm::vec4 tint() const;

  void OnPointerDown(const PointerEventData& eventData) override;
  void OnPointerUp(const PointerEventData& eventData) override;
  void OnPointerClick(const PointerEventData& eventData) override;
  void OnDisable() override;

 private:
  bool _pressed = false;
};

}  // namespace engine::ui
