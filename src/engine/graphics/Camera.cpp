#include "engine/graphics/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

namespace engine {

// The enabled cameras of one engine, in the order they were enabled, so main() needs no scene walk.
class Camera::Registry : public EngineService {
 public:
  void OnPhase(FramePhase) override {}
  void OnComponentDestroyed(Component& component) override {
    std::erase_if(cameras, [&](Camera* camera) { return static_cast<Component*>(camera) == &component; });
  }
  void Add(Camera* camera) {
    if (std::find(cameras.begin(), cameras.end(), camera) == cameras.end()) cameras.push_back(camera);
  }
  void Remove(Camera* camera) { std::erase(cameras, camera); }
  std::vector<Camera*> cameras;
};

void Camera::Register(ComponentRegistry& registry) {
  registry.Register<Camera>("Camera")
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClip", &Camera::nearClip)
      .Field("farClip", &Camera::farClip)
      .Field("clearColor", &Camera::clearColor)
      .Field("isMainCamera", &Camera::isMainCamera);
}

Camera* Camera::main() {
  if (!Engine::HasCurrent()) return nullptr;
  const Registry* registry = Engine::Current().FindService<Registry>();
  if (!registry) return nullptr;
  Camera* first = nullptr;
  for (Camera* camera : registry->cameras) {
    if (!camera->isActiveAndEnabled()) continue;
    if (camera->isMainCamera) return camera;
    if (!first) first = camera;
  }
  return first;
}

void Camera::OnEnable() {
  Engine::Current().Service<Registry>().Add(this);
}

void Camera::OnDisable() {
  if (auto* registry = Engine::Current().FindService<Registry>()) registry->Remove(this);
}

int Camera::pixelWidth() const {
  return Application::ScreenWidth();
}
int Camera::pixelHeight() const {
  return Application::ScreenHeight();
}
float Camera::aspect() const {
  return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

glm::mat4 Camera::worldToCameraMatrix() const {
  // Camera space: x along the node's right, y along its up, z along its forward.
  const glm::mat4 cameraToWorld =
      glm::translate(glm::mat4(1.0f), node().position()) * glm::mat4_cast(node().rotation());
  return glm::inverse(cameraToWorld);
}

glm::mat4 Camera::projectionMatrix() const {
  return ProjectionMatrix(aspect());
}

glm::mat4 Camera::ProjectionMatrix(float aspectRatio) const {
  // Left-handed: depth grows along +z of camera space; clip z in [-1, 1] as OpenGL expects.
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspectRatio, nearClip, farClip);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  const glm::vec4 view = worldToCameraMatrix() * glm::vec4(world, 1.0f);
  const glm::vec4 clip = projectionMatrix() * view;
  // On the camera plane itself the point has no screen position; keep it finite.
  const float w = std::abs(clip.w) < 1e-6f ? (clip.w < 0.0f ? -1e-6f : 1e-6f) : clip.w;
  const float x = (clip.x / w * 0.5f + 0.5f) * static_cast<float>(pixelWidth());
  const float y = (clip.y / w * 0.5f + 0.5f) * static_cast<float>(pixelHeight());
  return {x, y, view.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
  // Along the ray through the pixel, at depth z in camera space (not distance along the ray).
  const Ray ray = ScreenPointToRay(glm::vec2(screen));
  const glm::vec3 forward = node().forward();
  const glm::vec3 eye = node().position();
  const float along = glm::dot(ray.direction, forward);
  return eye + ray.direction * (screen.z / along);
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
  const glm::mat4 inverse = glm::inverse(projectionMatrix() * worldToCameraMatrix());
  const float ndcX = screen.x / static_cast<float>(pixelWidth()) * 2.0f - 1.0f;
  const float ndcY = screen.y / static_cast<float>(pixelHeight()) * 2.0f - 1.0f;
  auto unproject = [&](float ndcZ) {
    const glm::vec4 p = inverse * glm::vec4(ndcX, ndcY, ndcZ, 1.0f);
    return glm::vec3(p) / p.w;
  };
  const glm::vec3 nearPoint = unproject(-1.0f);
  const glm::vec3 farPoint = unproject(1.0f);
  return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

}  // namespace engine
