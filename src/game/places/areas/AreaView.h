#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "game/flow/AreaConfig.h"
#include "game/places/entity/EntityWithHudView.h"

namespace Game {

class ConstructionItemView;
class HotelWallView;
class ItemView;

// An area of the gym in the scene: its purchase spot, and its floors, separating walls and permanent
// walls, each drawn by the player's level. The three sets are collected from their holders when the
// view awakes (the holder and its active descendants, in scene order).
class AreaView : public EntityWithHudView {
 public:
  const AreaConfig& Config() const { return _config; }
  ItemView* ItemBuyUpdateView() const { return _itemBuyUpdateView; }
  const std::vector<HotelWallView*>& HidingWallsViews() const { return _hidingWallsViews; }

  void HideFloors();
  void HideHidingWalls();
  void HidePermanentWalls();
  void UpdateFloors(int lvl);
  void UpdateHidingWalls(int lvl);
  void UpdatePermanentWalls(int lvl);

  void Awake() override;

  static void Register();

 private:
  ItemView* _itemBuyUpdateView = nullptr;
  engine::Node* _floorsHolder = nullptr;
  engine::Node* _hidingWallsHolder = nullptr;
  engine::Node* _permanentWallsHolder = nullptr;
  std::vector<ConstructionItemView*> _floorViews;
  std::vector<HotelWallView*> _hidingWallsViews;
  std::vector<ConstructionItemView*> _permanentWallsViews;
  AreaConfig _config;
};

}  // namespace Game
