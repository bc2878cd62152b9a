#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

union SDL_Event;

namespace render {

// Turns SDL's mouse, touch and key events into the engine's input: the left mouse button is pointer 0,
// each finger gets the lowest free id from 1 up while it touches. Positions become drawable pixels with
// the origin at the bottom left.
class InputBridge {
 public:
  // windowSize: in the units SDL's mouse events use; drawableSize: in pixels.
  void Handle(const SDL_Event& event, const glm::ivec2& windowSize, const glm::ivec2& drawableSize);

 private:
  int32_t FingerId(int64_t finger, bool claim);
  void ReleaseFinger(int64_t finger);

  std::vector<int64_t> _fingers;  // slot i holds the SDL finger with pointer id i + 1 (0 when free)
  bool _mouseDown = false;
};

}  // namespace render
