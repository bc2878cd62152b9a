#pragma once

#include <string>
#include <utility>

#include "game/places/items/ItemAimView.h"
#include "game/places/items/ItemControllerWithView.h"

namespace Game {

// A cabin of a post-workout room: customers visit it until it needs a fresh towel.
class ItemToiletController : public ItemControllerWithView<ItemAimView> {
 public:
  ItemToiletController(engine::Node* node, float radius, ItemType type, ItemAimView* view, std::string id,
                       int area)
      : ItemControllerWithView(node, radius, type, view), ID(std::move(id)), Area(area) {}

  bool IsAvailable() const { return VisitsCount < VisitsCountMax; }

  std::string ID;
  float StayDuration = 0.0f;
  int VisitsCount = 0;
  int VisitsCountMax = 0;
  int Area;
};

}  // namespace Game
