#pragma once

#include "game/places/items/ItemControllerWithView.h"
#include "game/places/items/ItemReusableView.h"

namespace Game {

// A workout room's machine, cleaned after each use.
class ItemRoomController : public ItemControllerWithView<ItemReusableView> {
 public:
  ItemRoomController(engine::Node* node, float radius, ItemType type, ItemReusableView* view, int area)
      : ItemControllerWithView(node, radius, type, view), Area(area) {}

  int Area;
};

}  // namespace Game
