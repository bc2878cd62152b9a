/*
 * Registers the cleaner's view with the component registry, so that a scene can supply its config,
 * character and spot.
 */
#include "game/places/cleaners/CleanerView.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/characters/unit/CleanerUnitView.h"
#include "game/places/entity/EntityHudView.h"
#include "game/places/items/ItemView.h"

namespace Game {

// The field names are the keys scene data uses, so renaming one breaks its binding.
void CleanerView::Register() {
  auto type = engine::ComponentRegistry::Instance().Register<CleanerView>("CleanerView");
  EntityWithHudView::BindFields(type);
  type.Field("_config", &CleanerView::_config)
      .Field("_unitView", &CleanerView::_unitView)
      .Field("_itemBuyUpdateView", &CleanerView::_itemBuyUpdateView);
}

}  // namespace Game
