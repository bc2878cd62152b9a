/*
 * Recolours a body part by writing to its renderer's colour. The renderer arrives through the
 * registered field and must be set before ChangeSkin runs.
 */
#include "game/characters/unit/SkinChanger.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"

namespace Game::Level::Unit {

void SkinChanger::ChangeSkin(const glm::vec4& material) {
  _skinnedMeshRenderer->color = material;
}

void SkinChanger::Register() {
  engine::ComponentRegistry::Instance()
      .Register<SkinChanger>("SkinChanger")
      .Field("_skinnedMeshRenderer", &SkinChanger::_skinnedMeshRenderer);
}

}  // namespace Game::Level::Unit
