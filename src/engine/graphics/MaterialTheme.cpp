/*
 * Recolours the renderers below a node by looking up each one's material name in the list of
 * paints, once on waking or whenever Apply is called.
 */
#include "engine/graphics/MaterialTheme.h"

#include <algorithm>

#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

namespace engine {

void MaterialTheme::Register(ComponentRegistry& registry) {
  registry.RegisterRecord<Paint>("Paint").Field("material", &Paint::material).Field("color", &Paint::color);
  registry.Register<MaterialTheme>("MaterialTheme").Field("paints", &MaterialTheme::paints);
}

int MaterialTheme::Apply(Node& root) const {
  int painted = 0;
  for (MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>(/*includeInactive=*/true)) {
    // A renderer without a material keeps its colour, even if some paint has an empty name.
    if (renderer->material.empty()) continue;
    // Exact, case-sensitive match; the first of two paints with the same name wins.
    const auto paint = std::find_if(paints.begin(), paints.end(),
                                    [&](const Paint& p) { return p.material == renderer->material; });
    if (paint == paints.end()) continue;
    renderer->color = paint->color;
    ++painted;
  }
  return painted;
}

void MaterialTheme::Awake() {
  Apply(node());
}

}  // namespace engine
