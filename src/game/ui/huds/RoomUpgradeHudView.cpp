/*
 * Writes the room's level into the look picker's title text and registers the view's fields by
 * name.
 */
#include "game/ui/huds/RoomUpgradeHudView.h"

#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Text.h"

namespace Game {

void RoomUpgradeHudView::SetLvl(int lvl) {
  // Room levels count from zero, so 0 reads "Level 1" and 2 reads "Level 3".
  if (_lvlText != nullptr) _lvlText->SetText("Level " + std::to_string(lvl + 1));
}

void RoomUpgradeHudView::Register() {
  engine::ComponentRegistry::Instance()
      .Register<RoomUpgradeHudView>("RoomUpgradeHudView")
      .Field("_roomSlotPrefab", &RoomUpgradeHudView::_roomSlotPrefab)
      .Field("_lvlText", &RoomUpgradeHudView::_lvlText)
      .Field("_container", &RoomUpgradeHudView::_container);
}

}  // namespace Game
