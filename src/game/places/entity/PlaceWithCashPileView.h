#pragma once

#include "game/places/entity/PlaceWithWallsView.h"

namespace Game {

class CashPileView;
class ItemView;

// A place with walls that earns: the pile its visitors' cash lands on and the spot the player collects
// it from.
class PlaceWithCashPileView : public PlaceWithWallsView {
 public:
  Game::CashPileView* CashPileView() const { return _cashPileView; }
  ItemView* ItemCashPileView() const { return _itemCashPileView; }

 protected:
  template <class T>
  static void BindFields(engine::ComponentRegistry::TypeBuilder<T>& type) {
    PlaceWithWallsView::BindFields(type);
    type.Field("_cashPileView", &PlaceWithCashPileView::_cashPileView)
        .Field("_itemCashPileView", &PlaceWithCashPileView::_itemCashPileView);
  }

 private:
  Game::CashPileView* _cashPileView = nullptr;
  ItemView* _itemCashPileView = nullptr;
};

}  // namespace Game
