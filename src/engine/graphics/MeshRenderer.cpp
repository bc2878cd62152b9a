/*
 * Registers the primitive's fields and the names of its shapes with the component registry; there
 * is no drawing code here.
 */
#include "engine/graphics/MeshRenderer.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine {

void MeshRenderer::Register(ComponentRegistry& registry) {
  // Names are paired with values by hand, so a shape added to the enum has no registered name
  // until it is listed here too.
  registry.RegisterEnum<Shape>("Shape", {{"Box", Shape::Box},
                                         {"Cylinder", Shape::Cylinder},
                                         {"Sphere", Shape::Sphere},
                                         {"Capsule", Shape::Capsule},
                                         {"Quad", Shape::Quad},
                                         {"Plane", Shape::Plane}});
  registry.Register<MeshRenderer>("MeshRenderer")
      .Field("shape", &MeshRenderer::shape)
      .Field("color", &MeshRenderer::color)
      .Field("size", &MeshRenderer::size)
      .Field("offset", &MeshRenderer::offset)
      .Field("visible", &MeshRenderer::visible)
      .Field("material", &MeshRenderer::material);
}

}  // namespace engine
