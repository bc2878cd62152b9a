#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ray.h"

namespace engine {

class ComponentRegistry;

// A perspective camera looking along its node's forward (+Z) with its node's up as screen up; the node's
// scale is ignored. Screen points are pixels of the current screen size (Application::ScreenWidth/Height)
// with the origin at the bottom left, the same convention the input facade uses.
class Camera : public Component {
 public:
  static void Register(ComponentRegistry& registry);

  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 1000.0f;
  glm::vec4 clearColor{0.55f, 0.78f, 0.92f, 1.0f};
  // The scene's main camera; Camera::main() prefers it over other enabled cameras.
  bool isMainCamera = false;

  // The first enabled camera marked main, else the first enabled camera (in the order they were
  // enabled); nullptr when there is none.
  static Camera* main();

  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;

  glm::mat4 worldToCameraMatrix() const;
  glm::mat4 projectionMatrix() const;
  // Projection for another aspect ratio (a render target that is not the screen).
  glm::mat4 ProjectionMatrix(float aspectRatio) const;

  // x, y in screen pixels (bottom left origin); z is the distance in front of the camera along its
  // forward axis (negative behind it).
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  // The inverse: z is the distance in front of the camera.
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
  // From the near plane through the screen point, away from the camera.
  Ray ScreenPointToRay(const glm::vec2& screen) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  class Registry;
};

}  // namespace engine
