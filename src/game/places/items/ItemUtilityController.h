#pragma once

#include "game/places/items/ItemControllerWithView.h"
#include "game/places/items/ItemUtilityView.h"

namespace Game {

// A pile of a utility station, where the player picks up towels.
class ItemUtilityController : public ItemControllerWithView<ItemUtilityView> {
 public:
  using ItemControllerWithView::ItemControllerWithView;
};

}  // namespace Game
