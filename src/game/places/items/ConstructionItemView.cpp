/*
 * Switches between alternative meshes by turning one on and the rest off; the other methods all go
 * through MeshesVisibilityIndex.
 */
#include "game/places/items/ConstructionItemView.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"

namespace Game {

void ConstructionItemView::HideAllMeshes() {
  MeshesVisibilityIndex(-1);
}

void ConstructionItemView::MeshesVisibilityIndex(int visualIndex) {
  for (size_t i = 0; i < _meshes.size(); ++i)
    if (_meshes[i] != nullptr) _meshes[i]->SetActive(static_cast<int>(i) == visualIndex);
}

void ConstructionItemView::MeshesVisibilityLvl(int lvl) {
  // With three looks, level 2 gives index 1 and level 5 is capped to 3, giving index 2.
  MeshesVisibilityIndex(lvl <= 0 ? -1 : std::min(lvl, static_cast<int>(_meshes.size())) - 1);
}

void ConstructionItemView::Register() {
  engine::ComponentRegistry::Instance()
      .Register<ConstructionItemView>("ConstructionItemView")
      .Field("_meshes", &ConstructionItemView::_meshes);
}

}  // namespace Game
