/*
 * Registers the shadow's two settings under the names the component registry knows them by.
 */
#include "engine/graphics/BlobShadow.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine {

void BlobShadow::Register(ComponentRegistry& registry) {
  registry.Register<BlobShadow>("BlobShadow")
      .Field("radius", &BlobShadow::radius)
      .Field("opacity", &BlobShadow::opacity);
}

}  // namespace engine
