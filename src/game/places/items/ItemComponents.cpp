/*
 * Gathers the registration of the item views into one call, so that setup code need not know the
 * separate classes. A new item view has to be added to this list before content can use it.
 */
#include "game/places/items/ItemComponents.h"

#include "game/places/items/ConstructionItemView.h"
#include "game/places/items/FillBarView.h"
#include "game/places/items/FloorRingView.h"
#include "game/places/items/ItemAimView.h"
#include "game/places/items/ItemFillBarView.h"
#include "game/places/items/ItemReusableView.h"
#include "game/places/items/ItemUpgradeView.h"
#include "game/places/items/ItemUtilityView.h"
#include "game/places/items/ItemView.h"
#include "game/places/items/WorkSpotRingModuleView.h"

namespace Game {

void RegisterItemComponents() {
  ConstructionItemView::Register();
  FillBarView::Register();
  ItemUpgradeView::Register();
  // Each view after the one it derives from: it takes over that one's fields.
  ItemView::Register();
  ItemFillBarView::Register();
  // Has to stay ahead of ItemAimView, whose own registration names ItemReusableView as its base.
  ItemReusableView::Register();
  ItemAimView::Register();
  ItemUtilityView::Register();
  FloorRingView::Register();
  WorkSpotRingModuleView::Register();
}

}  // namespace Game
