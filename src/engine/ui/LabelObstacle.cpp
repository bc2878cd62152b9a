/*
 * Gives the screen rect that labels keep clear of, from the node's RectTransform if it has one,
 * else from a box projected through the main camera, and registers with the UI system while
 * enabled.
 */
#include "engine/ui/LabelObstacle.h"

#include <limits>

#include "engine/core/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

void LabelObstacle::Register(ComponentRegistry& registry) {
  registry.Register<LabelObstacle>("LabelObstacle")
      .Field("size", &LabelObstacle::size)
      .Field("center", &LabelObstacle::center);
}

std::optional<Rect> LabelObstacle::ScreenRect() const {
  if (const auto* rect = GetComponent<RectTransform>()) return rect->screenRect();
  const Camera* camera = Camera::main();
  if (camera == nullptr) return std::nullopt;
  // Starts inside out, so the first corner projected replaces both ends.
  Rect out{glm::vec2(std::numeric_limits<float>::max()), glm::vec2(std::numeric_limits<float>::lowest())};
  // The three low bits of the index choose the side on x, y and z: corner 5 is high x, low y, high
  // z.
  for (int corner = 0; corner < 8; ++corner) {
    const glm::vec3 side((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f,
                         (corner & 4) ? 0.5f : -0.5f);
    const glm::vec3 screen = camera->WorldToScreenPoint(node().TransformPoint(center + side * size));
    // A single corner nearer than the near plane drops the whole box.
    if (screen.z < camera->nearClip) return std::nullopt;
    out.min = glm::min(out.min, glm::vec2(screen));
    out.max = glm::max(out.max, glm::vec2(screen));
  }
  return out;
}

void LabelObstacle::OnEnable() {
  UiSystem::Instance().Register(this);
}

void LabelObstacle::OnDisable() {
  if (auto* system = Engine::Current().FindService<UiSystem>()) system->Unregister(this);
}

}  // namespace engine::ui
