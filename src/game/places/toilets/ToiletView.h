#pragma once

#include <vector>

#include "game/flow/ToiletConfig.h"
#include "game/places/entity/PlaceWithCashPileView.h"

namespace Game {

class AreaController;
class HotelWallView;
class ItemAimView;
class RouteView;

// The scene side of a post-workout room: its cabins in order, the queue in front of them, the cash pile,
// and the walls that give way when a neighbouring area is bought.
class ToiletView : public PlaceWithCashPileView {
 public:
  const ToiletConfig& Config() const { return _config; }
  const std::vector<ItemAimView*>& Items() const { return _items; }
  const RouteView* Line() const { return _line; }
  const std::vector<HotelWallView*>& HidingWalls() const { return _hidingWalls; }

  // Hides every wall toward an area numbered from 1 up to area.
  void HideConnectingWalls(int area);
  void HideWallsTowardBoughtAreas(const std::vector<AreaController*>& areas);

  void Awake() override;

  static void Register();

 private:
  ToiletConfig _config;
  std::vector<ItemAimView*> _items;
  RouteView* _line = nullptr;
  engine::Node* _wallsPurchasedHolder = nullptr;
  std::vector<HotelWallView*> _hidingWalls;
};

}  // namespace Game
