#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine::ui {

class Canvas;
class RectTransform;

// Something a canvas draws (an image or a text) over the rect of the RectTransform on its node; a graphic
// without one is neither drawn nor hit. Raycast targets catch the pointer, even when fully transparent.
class Graphic : public Component {
 public:
  glm::vec4 color{1.0f};
  bool raycastTarget = true;

  RectTransform* rectTransform() const;
  Canvas* canvas() const;
  // What the window backend draws with: the colour, tinted by the state of a Button on the same node,
  // its alpha multiplied by every fade group above.
  glm::vec4 DrawColor() const;
};

}  // namespace engine::ui
