#pragma once

#include "engine/scene/Node.h"
#include "game/places/entity/EntityWithHudView.h"

namespace Game {

class ItemView;

// A place that is bought on a spot: the buy/update spot, and the furniture shown once it is bought.
class PlaceView : public EntityWithHudView {
 public:
  ItemView* ItemBuyUpdateView() const { return _itemBuyUpdateView; }
  engine::Node* MeshesHolder() const { return _meshesHolder; }

 protected:
  template <class T>
  static void BindFields(engine::ComponentRegistry::TypeBuilder<T>& type) {
    EntityWithHudView::BindFields(type);
    type.Field("_itemBuyUpdateView", &PlaceView::_itemBuyUpdateView)
        .Field("_meshesHolder", &PlaceView::_meshesHolder);
  }

 private:
  ItemView* _itemBuyUpdateView = nullptr;
  engine::Node* _meshesHolder = nullptr;
};

}  // namespace Game
