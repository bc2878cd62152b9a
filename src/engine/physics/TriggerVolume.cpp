#include "engine/physics/TriggerVolume.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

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

TriggerVolume::Sphere TriggerVolume::Bounds() const {
  // A sphere is measured from its world centre and its node's largest world scale, both kept by the
  // node while it sits still.
  if (shape == Shape::Sphere) return {worldCenter(), radius * LargestAxis(node().lossyScale())};
  // Volumes sit still under places that sit still: their world matrix is kept between steps.
  const glm::mat4 toWorld = node().localToWorldMatrix();
  const glm::vec3 around(toWorld * glm::vec4(center, 1.0f));
  // No length grows by more than the Frobenius norm of the matrix's turning and scaling part.
  float squares = 0.0f;
  for (int column = 0; column < 3; ++column) {
    const glm::vec3 axis(toWorld[column]);
    squares += glm::dot(axis, axis);
  }
  return {around, glm::length(size * 0.5f) * std::sqrt(squares)};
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
