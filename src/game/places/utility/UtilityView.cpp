/*
 * Collects the station's shell pieces once and then hides them or shows them by level. Awake has
 * to run first, as both operations work on the list it fills.
 */
#include "game/places/utility/UtilityView.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/places/entity/Constructions.h"
#include "game/places/items/ConstructionItemView.h"
#include "game/places/items/ItemUtilityView.h"

namespace Game {

void UtilityView::Awake() {
  _wallsHiddenState = Constructions::CollectBelow(_wallsHiddenStateHolder);
}

void UtilityView::HideWallsHiddenState() {
  Constructions::HideAll(_wallsHiddenState);
}

void UtilityView::UpdateWallsHiddenState(int lvl) {
  Constructions::ShowLvl(_wallsHiddenState, lvl);
}

// The base view's fields are bound first, then the station's own under their quoted names. The
// collected shell list is not among them, because Awake builds it from the holder.
void UtilityView::Register() {
  auto type = engine::ComponentRegistry::Instance().Register<UtilityView>("UtilityView");
  EntityView::BindFields(type);
  type.Field("_sign", &UtilityView::_sign)
      .Field("_items", &UtilityView::_items)
      .Field("_config", &UtilityView::_config)
      .Field("_meshesHolder", &UtilityView::_meshesHolder)
      .Field("_outsideWalls", &UtilityView::_outsideWalls)
      .Field("_wallsHiddenStateHolder", &UtilityView::_wallsHiddenStateHolder);
}

}  // namespace Game
