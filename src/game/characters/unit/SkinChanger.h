#pragma once

#include <glm/glm.hpp>

#include "game/framework/BehaviourComponent.h"

namespace engine {
class MeshRenderer;
}

namespace Game::Level::Unit {

// Recolours one body part; a material here is the part's colour.
class SkinChanger : public BehaviourComponent {
 public:
  void ChangeSkin(const glm::vec4& material);

  static void Register();

 private:
  engine::MeshRenderer* _skinnedMeshRenderer = nullptr;
};

}  // namespace Game::Level::Unit
