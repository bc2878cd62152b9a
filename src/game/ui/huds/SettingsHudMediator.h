#pragma once

#include <functional>

#include "game/ui/ButtonHandlers.h"
#include "game/ui/Mediator.h"
#include "game/ui/huds/SettingsHudView.h"

namespace Game {

class HudManager;
class SettingSwitchView;

// The settings screen. Its switches show the stored settings when it opens and a press flips one and
// stores it at once: the music and the sound effects through the shell's audio manager ("IsMuteBGM",
// "IsMuteSFX"), vibration through Haptics ("IsVibrationOff"). Its close button closes every open settings
// screen.
class SettingsHudMediator : public Mediator<SettingsHudView> {
 public:
  static constexpr int kVibrationOnBuzzMilliseconds = 40;

  const InjectionTable& InjectionPoints() const override;

  void Show() override;
  void Hide() override;

  void OnCloseButtonClick();

 private:
  // Shows the switch as on or off and wires its press to flip it and store the new value with apply.
  void Wire(SettingSwitchView* view, bool on, std::function<void(bool on)> apply);

  HudManager* _hudManager = nullptr;
  ButtonHandlers _buttons;
};

}  // namespace Game
