#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "game/flow/UtilityConfig.h"
#include "game/places/entity/EntityView.h"

namespace Game {

class ConstructionItemView;
class ItemUtilityView;

// A utility station in the scene: the shelf with its piles, shown once the station is there, the outer
// walls drawn by the player's level, and the shell shown before (every construction below the shell's
// holder, the holder and its active descendants in scene order, collected when the view awakes).
class UtilityView : public EntityView {
 public:
  int Sign() const { return _sign; }
  const std::vector<ItemUtilityView*>& Items() const { return _items; }
  const UtilityConfig& Config() const { return _config; }
  engine::Node* MeshesHolder() const { return _meshesHolder; }
  ConstructionItemView* OutsideWalls() const { return _outsideWalls; }
  const std::vector<ConstructionItemView*>& WallsHiddenState() const { return _wallsHiddenState; }

  void HideWallsHiddenState();
  void UpdateWallsHiddenState(int lvl);

  void Awake() override;

  static void Register();

 private:
  int _sign = 0;
  std::vector<ItemUtilityView*> _items;
  UtilityConfig _config;
  engine::Node* _meshesHolder = nullptr;
  ConstructionItemView* _outsideWalls = nullptr;
  engine::Node* _wallsHiddenStateHolder = nullptr;
  std::vector<ConstructionItemView*> _wallsHiddenState;
};

}  // namespace Game
