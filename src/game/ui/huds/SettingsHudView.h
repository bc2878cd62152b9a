#pragma once

#include "game/ui/BaseHud.h"

namespace engine::ui {
class Button;
}

namespace Game {

class SettingSwitchView;

// The settings screen: switches for the music, the sound effects and vibration, and its close button.
class SettingsHudView : public BaseHud {
 public:
  engine::ui::Button* CloseButton() const { return _closeButton; }
  SettingSwitchView* MusicSwitch() const { return _musicSwitch; }
  SettingSwitchView* SoundSwitch() const { return _soundSwitch; }
  SettingSwitchView* VibrationSwitch() const { return _vibrationSwitch; }

  void OnEnable() override {}
  void OnDisable() override {}

  static void Register();

 private:
  engine::ui::Button* _closeButton = nullptr;
  SettingSwitchView* _musicSwitch = nullptr;
  SettingSwitchView* _soundSwitch = nullptr;
  SettingSwitchView* _vibrationSwitch = nullptr;
};

}  // namespace Game
