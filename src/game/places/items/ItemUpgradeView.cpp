/*
 * Shows a machine's extra parts as its level rises; a step only activates a node, so repeating it
 * does no harm.
 */
#include "game/places/items/ItemUpgradeView.h"

#include "engine/scene/ComponentRegistry.h"

namespace Game {

void ItemUpgradeView::Upgrade(int lvl) {
  if (lvl == 1) {
    UpgradeToLevel2();
  } else if (lvl == 2) {
    // Level 2 shows the earlier parts too, so jumping straight to it needs no call with 1 before.
    UpgradeToLevel2();
    UpgradeToLevel3();
  }
}

void ItemUpgradeView::UpgradeToLevel2() {
  if (_level2Upgrade != nullptr) _level2Upgrade->SetActive(true);
}

void ItemUpgradeView::UpgradeToLevel3() {
  if (_level3Upgrade != nullptr) _level3Upgrade->SetActive(true);
}

void ItemUpgradeView::Register() {
  engine::ComponentRegistry::Instance()
      .Register<ItemUpgradeView>("ItemUpgradeView")
      .Field("_level2Upgrade", &ItemUpgradeView::_level2Upgrade)
      .Field("_level3Upgrade", &ItemUpgradeView::_level3Upgrade);
}

}  // namespace Game
