/*
 * Works out what a graphic is drawn with on each call, storing nothing: a button's tint multiplies
 * the whole colour, the fade groups only its alpha.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform* Graphic::rectTransform() const {
  return GetComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
  return Canvas::ForNode(node());
}

glm::vec4 Graphic::DrawColor() const {
  glm::vec4 out = color;
  if (const auto* button = GetComponent<Button>()) out *= button->tint();
  out.a *= FadeGroup::EffectiveAlpha(node());
  return out;
}

}  // namespace engine::ui
