#pragma once

#include "game/flow/GameModel.h"
#include "game/ui/BaseHudWithModel.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace Game {

// The gameplay overlay: cash (behind the cash icon), the player's level and the progress toward the next
// level, with the settings, developer and gyms buttons. At the highest level the bar is full and reads
// "Max".
class GamePlayHudView : public BaseHudWithModel<GameModel> {
 public:
  int MaxProgress = 0;
  int MaxLevels = 0;

  engine::ui::Button* DeveloperButton() const { return _developerButton; }
  engine::ui::Button* HotelsButton() const { return _hotelsButton; }
  engine::ui::Button* SettingsButton() const { return _settingsButton; }
  engine::ui::Text* CashText() const { return _cashText; }
  engine::ui::Text* LvlText() const { return _lvlText; }
  engine::ui::Text* ProgressText() const { return _progressText; }
  engine::ui::Image* ProgressFillImage() const { return _progressFillImage; }

  // Draws the bound model again (the level's thresholds changed).
  void Redraw();

  void OnEnable() override {}
  void OnDisable() override {}

  static void Register();

 protected:
  void OnModelChanged(GameModel* model) override;

 private:
  engine::ui::Text* _cashText = nullptr;
  engine::ui::Text* _lvlText = nullptr;
  engine::ui::Text* _progressText = nullptr;
  engine::ui::Image* _progressFillImage = nullptr;
  engine::ui::Button* _developerButton = nullptr;
  engine::ui::Button* _hotelsButton = nullptr;
  engine::ui::Button* _settingsButton = nullptr;
};

}  // namespace Game
