#pragma once

#include <vector>

#include "game/flow/ToiletConfig.h"
#include "game/places/entity/PlaceWithWallsView.h"

namespace Game {

class CashPileView;
class HotelWallView;
class ItemAimView;
class ItemView;
class RouteView;

// The scene side of a post-workout room: its cabins in order, the queue in front of them, the cash pile,
// and the walls that give way when a neighbouring area is bought.
class ToiletView : public PlaceWithWallsView {
 public:
  const ToiletConfig& Config() const { return _config; }
  const std::vector<ItemAimView*>& Items() const { return _items; }
  const RouteView* Line() const { return _line; }
  ItemView* ItemCashPileView() const { return _itemCashPileView; }
  Game::CashPileView* CashPileView() const { return _cashPileView; }
  const std::vector<HotelWallView*>& HidingWalls() const { return _hidingWalls; }

  // Hides every wall toward an area numbered up to area.
  void HideConnectingWalls(int area);

  void Awake() override;

  static void Register();

 private:
  ToiletConfig _config;
  std::vector<ItemAimView*> _items;
  RouteView* _line = nullptr;
  ItemView* _itemCashPileView = nullptr;
  Game::CashPileView* _cashPileView = nullptr;
  engine::Node* _wallsPurchasedHolder = nullptr;
  std::vector<HotelWallView*> _hidingWalls;
};

}  // namespace Game
