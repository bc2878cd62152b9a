/*
 * Passes the shared component registry to the Register() of one UI component after another; a new
 * UI component joins by adding its include and its call to this list.
 */
#include "engine/ui/UiComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LabelObstacle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine::ui {

void RegisterUiComponents() {
  ComponentRegistry& registry = ComponentRegistry::Instance();
  RectTransform::Register(registry);
  Canvas::Register(registry);
  Image::Register(registry);
  Text::Register(registry);
  Button::Register(registry);
  Slider::Register(registry);
  FadeGroup::Register(registry);
  LabelObstacle::Register(registry);
  EventSystem::Register(registry);
}

}  // namespace engine::ui
