#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace engine::ui {

class Graphic;

// Which UI elements are under a screen point: raycast-target graphics whose rect holds it, on visible
// canvases, not under a fade group that lets raycasts through. The top-most is the one drawn last.
class Raycaster {
 public:
  // Top-most first.
  static std::vector<Graphic*> RaycastAll(const glm::vec2& screenPoint);
  // The top-most, or nullptr.
  static Graphic* Raycast(const glm::vec2& screenPoint);
};

}  // namespace engine::ui
