#pragma once

#include "game/ui/BaseHud.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace Game {

// The level-up screen: the new level, the cash reward and the button that takes it.
class LevelUpHudView : public BaseHud {
 public:
  engine::ui::Button* CloseButton() const { return _closeButton; }
  engine::ui::Text* LvlText() const { return _lvlText; }
  engine::ui::Text* RewardText() const { return _rewardText; }

  void SetLvl(int lvl);
  // The cash icon, a space and the amount in plain digits.
  void SetReward(int reward);

  void OnEnable() override {}
  void OnDisable() override {}

  static void Register();

 private:
  engine::ui::Button* _closeButton = nullptr;
  engine::ui::Text* _lvlText = nullptr;
  engine::ui::Text* _rewardText = nullptr;
};

}  // namespace Game
