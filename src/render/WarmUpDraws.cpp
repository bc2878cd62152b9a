#include "render/WarmUpDraws.h"

#include <glm/gtc/matrix_transform.hpp>

namespace render {

namespace {

// A small square of the frame at `x` across clip space; a negative `mirror` turns its winding around.
MeshInstance At(float x, float mirror, float alpha) {
  MeshInstance instance;
  instance.model = glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(x, 0.0f, 0.5f)),
                              glm::vec3(0.05f * mirror, 0.05f, 0.05f));
  instance.normalMatrix = glm::transpose(glm::inverse(glm::mat3(instance.model)));
  instance.color = glm::vec4(0.5f, 0.5f, 0.5f, alpha);
  return instance;
}

}  // namespace

glm::mat4 WarmUpDraws::ViewProjection() {
  return glm::rotate(glm::mat4(1.0f), glm::radians(45.0f), glm::vec3(1.0f, 0.0f, 0.0f));
}

void WarmUpDraws::Fill(DrawList& list, const GpuMesh* closed, const GpuMesh* open) {
  list.Add(closed, At(-0.5f, 1.0f, 1.0f), false);
  list.Add(closed, At(-0.25f, -1.0f, 1.0f), false);
  list.Add(open, At(0.0f, 1.0f, 1.0f), false);
  list.Add(closed, At(0.25f, 1.0f, 0.5f), true);
}

}  // namespace render
