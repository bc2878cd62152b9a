#pragma once

#include "game/places/items/ItemController.h"

namespace Game {

// An item shown by a view of its own: the view is bound to the item's countdown for as long as the item
// lives, so it redraws whenever the countdown changes. The item goes before its view (places are
// disposed before their gym scene unloads), and lets go of it when it does.
template <class TView>
class ItemControllerWithView : public ItemController {
 public:
  ItemControllerWithView(engine::Node* node, float radius, ItemType type, TView* view)
      : ItemController(node, radius, type), View(view) {
    if (View != nullptr) View->SetModel(&_model);
  }
  ~ItemControllerWithView() override {
    if (View != nullptr && View->Model() == &_model) View->SetModel(nullptr);
  }

  TView* View;
};

}  // namespace Game
