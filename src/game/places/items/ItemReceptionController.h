#pragma once

#include "game/places/items/ItemControllerWithView.h"
#include "game/places/items/ItemView.h"

namespace Game {

// The reception desk, where customers are checked in.
class ItemReceptionController : public ItemControllerWithView<ItemView> {
 public:
  using ItemControllerWithView::ItemControllerWithView;
};

}  // namespace Game
