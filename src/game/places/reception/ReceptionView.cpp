/*
 * Ties the reception's scene fields to the private members its getters hand out. A field the scene
 * leaves out keeps its default, which is null for the pointers and EntityType::Reception for the
 * type.
 */
#include "game/places/reception/ReceptionView.h"

#include "engine/graphics/ParticleEffect.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/economy/cash/CashPileView.h"
#include "game/places/entity/EntityHudView.h"
#include "game/places/entity/RouteView.h"
#include "game/places/items/ItemFillBarView.h"

namespace Game {

void ReceptionView::Register() {
  // Covers the type `_line` points to, so whoever registers the reception needs no separate call
  // for it.
  RouteView::Register();
  engine::ComponentRegistry::Instance()
      .Register<ReceptionView>("ReceptionView")
      .Field("_type", &ReceptionView::_type)
      .Field("_line", &ReceptionView::_line)
      .Field("_config", &ReceptionView::_config)
      .Field("_items", &ReceptionView::_items)
      .Field("_itemCashPileView", &ReceptionView::_itemCashPileView)
      .Field("_cashPileView", &ReceptionView::_cashPileView)
      .Field("_itemBuyUpdateView", &ReceptionView::_itemBuyUpdateView)
      .Field("_hud", &ReceptionView::_hud)
      .Field("_upgradeVFX", &ReceptionView::_upgradeVFX);
}

}  // namespace Game
