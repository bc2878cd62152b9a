#pragma once

#include <glm/glm.hpp>

#include "render/PointerIds.h"

union SDL_Event;

namespace render {

// Turns SDL's mouse, touch and key events into the engine's input: the left mouse button and each finger
// get the lowest free pointer id while they press (PointerIds), so the first touch is pointer 0 on a
// phone as with a mouse. Positions become drawable pixels with the origin at the bottom left.
class InputBridge {
 public:
  // windowSize: in the units SDL's mouse events use; drawableSize: in pixels.
  void Handle(const SDL_Event& event, const glm::ivec2& windowSize, const glm::ivec2& drawableSize);

 private:
  PointerIds _pointers;
};

}  // namespace render
