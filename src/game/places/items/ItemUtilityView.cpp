/*
 * Registers the utility pile's view, adding the node its aim position is read from to ItemView's
 * fields.
 */
#include "game/places/items/ItemUtilityView.h"

#include "engine/scene/ComponentRegistry.h"

namespace Game {

void ItemUtilityView::Register() {
  engine::ComponentRegistry::Instance()
      .Register<ItemUtilityView>("ItemUtilityView")
      .Base<ItemView>()
      .Field("_aimTransform", &ItemUtilityView::_aimTransform);
}

}  // namespace Game
