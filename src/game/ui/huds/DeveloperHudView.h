#pragma once

#include "engine/core/Signal.h"
#include "game/framework/Event.h"
#include "game/ui/BaseHud.h"

namespace engine::ui {
class Button;
class Slider;
class Text;
}  // namespace engine::ui

namespace Game {

// The developer screen: sliders that set the player's progress and level in this gym (stored when a
// slider is let go), buttons that add cash, reset the store, restart the game, and open the screens and
// shell prompts that the game's own flow never opens.
class DeveloperHudView : public BaseHud {
 public:
  // A slider was let go: the values on the screen should be stored.
  Event<> SAVE;

  void SetProgressSliderLimits(int min, int max);
  void LoadProgress(int value);
  void SetLvlSliderLimits(int min, int max);
  void LoadLvl(int lvl);
  void OnProgressSlider(float value);
  void OnLvlSlider(float value);
  void OnPointerUp();

  int Progress() const { return _progress; }
  int Lvl() const { return _lvl; }

  engine::ui::Button* CloseButton() const { return _closeButton; }
  engine::ui::Button* AddCashButton() const { return _addCashButton; }
  engine::ui::Button* LoadGameplayButton() const { return _loadGameplayButton; }
  engine::ui::Button* ResetButton() const { return _resetButton; }
  engine::ui::Button* SettingsButton() const { return _settingsButton; }
  engine::ui::Button* NotEnoughCashButton() const { return _notEnoughCashButton; }
  engine::ui::Button* UpdateNoticeButton() const { return _updateNoticeButton; }
  engine::ui::Button* ReviewButton() const { return _reviewButton; }
  engine::ui::Slider* ProgressSlider() const { return _progressSlider; }
  engine::ui::Slider* LvlSlider() const { return _lvlSlider; }
  engine::ui::Text* ProgressText() const { return _progressText; }
  engine::ui::Text* LvlText() const { return _lvlText; }

  void OnEnable() override;
  void OnDisable() override;

  static void Register();

 private:
  static constexpr const char* _progressWord = "Progress ";
  static constexpr const char* _lvlWord = "Level ";

  // A slider's release raises SAVE when the slider carries a PointerUpTrigger.
  void ListenToRelease(engine::ui::Slider* slider, bool listen);

  engine::ui::Button* _closeButton = nullptr;
  engine::ui::Button* _addCashButton = nullptr;
  engine::ui::Button* _loadGameplayButton = nullptr;
  engine::ui::Button* _resetButton = nullptr;
  engine::ui::Button* _settingsButton = nullptr;
  engine::ui::Button* _notEnoughCashButton = nullptr;
  engine::ui::Button* _updateNoticeButton = nullptr;
  engine::ui::Button* _reviewButton = nullptr;
  engine::ui::Text* _progressText = nullptr;
  engine::ui::Text* _progressMinText = nullptr;
  engine::ui::Text* _progressMaxText = nullptr;
  engine::ui::Slider* _progressSlider = nullptr;
  engine::ui::Text* _lvlText = nullptr;
  engine::ui::Text* _lvlMinText = nullptr;
  engine::ui::Text* _lvlMaxText = nullptr;
  engine::ui::Slider* _lvlSlider = nullptr;
  int _progress = 0;
  int _lvl = 0;
  engine::Signal<float>::Id _progressChange = 0;
  engine::Signal<float>::Id _lvlChange = 0;
};

}  // namespace Game
