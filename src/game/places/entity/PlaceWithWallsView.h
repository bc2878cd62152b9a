#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "game/places/entity/PlaceView.h"

namespace Game {

class ConstructionItemView;

// A place with walls drawn by the player's level: its outside walls, the shell shown while it is not
// bought (hidden-state walls) and the walls shown once it is (purchased-state walls). Both wall sets
// are collected from their holders when the view awakes, the holder and its active descendants in
// scene order.
class PlaceWithWallsView : public PlaceView {
 public:
  int CameraAngleSign() const { return _cameraAngleSign; }
  ConstructionItemView* OutsideWalls() const { return _outsideWalls; }
  const std::vector<ConstructionItemView*>& WallsHiddenState() const { return _wallsHiddenState; }
  const std::vector<ConstructionItemView*>& WallsPurchasedState() const { return _wallsPurchasedState; }
  engine::Node* WallsPurchasedStateHolder() const { return _wallsPurchasedStateHolder; }

  void HideWallsHiddenState();
  void UpdateWallsHiddenState(int lvl);
  void HideWallsPurchasedState();
  void UpdateWallsPurchasedState(int lvl);

  void Awake() override;

 protected:
  template <class T>
  static void BindFields(engine::ComponentRegistry::TypeBuilder<T>& type) {
    PlaceView::BindFields(type);
    type.Field("_cameraAngleSign", &PlaceWithWallsView::_cameraAngleSign)
        .Field("_outsideWalls", &PlaceWithWallsView::_outsideWalls)
        .Field("_wallsHiddenStateHolder", &PlaceWithWallsView::_wallsHiddenStateHolder)
        .Field("_wallsPurchasedStateHolder", &PlaceWithWallsView::_wallsPurchasedStateHolder);
  }

 private:
  int _cameraAngleSign = 0;
  ConstructionItemView* _outsideWalls = nullptr;
  engine::Node* _wallsHiddenStateHolder = nullptr;
  engine::Node* _wallsPurchasedStateHolder = nullptr;
  std::vector<ConstructionItemView*> _wallsHiddenState;
  std::vector<ConstructionItemView*> _wallsPurchasedState;
};

}  // namespace Game
