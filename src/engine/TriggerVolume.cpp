#include "engine/TriggerVolume.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/Node.h"

namespace engine {

void TriggerVolume::Register(ComponentRegistry& registry) {
  registry.RegisterEnum<Shape>("TriggerShape", {{"Box", Shape::Box}, {"Sphere", Shape::Sphere}});
  registry.Register<TriggerVolume>("TriggerVolume")
      .Field("shape", &TriggerVolume::shape)
      .Field("center", &TriggerVolume::center)
      .Field("size", &TriggerVolume::size)
      .Field("radius", &TriggerVolume::radius)
      .Field("layers", &TriggerVolume::layers);
}

namespace {
float LargestAxis(const glm::vec3& scale) {
  const glm::vec3 a = glm::abs(scale);
  return std::max({a.x, a.y, a.z});
}
}  // namespace

float TriggerVolume::BoundingRadius() const {
  // Turning keeps lengths and each scale stretches them by at most its largest axis, so the chain of
  // nodes stretches the volume by at most the product of those.
  float stretch = 1.0f;
  for (const Node* n = &node(); n != nullptr; n = n->parent()) stretch *= LargestAxis(n->localScale());
  const float extent = shape == Shape::Sphere ? radius : glm::length(size * 0.5f);
  return extent * stretch;
}

bool TriggerVolume::Overlaps(const glm::vec3& sphereCenter, float sphereRadius) const {
  if (shape == Shape::Sphere) {
    const float reach = radius * LargestAxis(node().lossyScale()) + sphereRadius;
    return glm::distance(worldCenter(), sphereCenter) < reach;
  }
  // The box's point nearest to the sphere's centre, found in the box's own space and taken back to the
  // world, so a turned or scaled box is measured as it stands.
  const glm::vec3 half = size * 0.5f;
  const glm::vec3 local = node().InverseTransformPoint(sphereCenter) - center;
  const glm::vec3 nearest = node().TransformPoint(center + glm::clamp(local, -half, half));
  const bool inside = glm::all(glm::lessThanEqual(glm::abs(local), half));
  return inside || glm::distance(nearest, sphereCenter) < sphereRadius;
}

}  // namespace engine
