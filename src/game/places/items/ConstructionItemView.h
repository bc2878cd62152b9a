#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "game/framework/BehaviourComponent.h"

namespace Game {

// Alternative looks of one construction (a clean and a used machine, the walls and floors of each
// level), of which at most one is shown.
class ConstructionItemView : public BehaviourComponent {
 public:
  const std::vector<engine::Node*>& Meshes() const { return _meshes; }

  void HideAllMeshes();
  // Shows look index alone; an index outside the list hides them all.
  void MeshesVisibilityIndex(int visualIndex);
  // Shows the look of a 1-based level alone: level 1 the first look, levels past the last look keep
  // the last one, level 0 or below none.
  void MeshesVisibilityLvl(int lvl);

  static void Register();

 private:
  std::vector<engine::Node*> _meshes;
};

}  // namespace Game
