/*
 * Writes the level and the reward into the level-up screen's texts and registers its fields by
 * name. A missing text makes its setter do nothing.
 */
#include "game/ui/huds/LevelUpHudView.h"

#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/flow/GameConstants.h"

namespace Game {

void LevelUpHudView::SetLvl(int lvl) {
  // The number is shown as passed, with no offset: 4 reads "4".
  if (_lvlText != nullptr) _lvlText->SetText(std::to_string(lvl));
}

void LevelUpHudView::SetReward(int reward) {
  if (_rewardText != nullptr)
    _rewardText->SetText(GameConstants::CashIconString + " " + std::to_string(reward));
}

void LevelUpHudView::Register() {
  engine::ComponentRegistry::Instance()
      .Register<LevelUpHudView>("LevelUpHudView")
      .Field("_closeButton", &LevelUpHudView::_closeButton)
      .Field("_lvlText", &LevelUpHudView::_lvlText)
      .Field("_rewardText", &LevelUpHudView::_rewardText);
}

}  // namespace Game
