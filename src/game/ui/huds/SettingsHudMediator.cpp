/*
 * Connects three switches to the audio and haptics settings. Show reads each stored value and
 * passes it to Wire, which sets the switch and attaches its press; Hide removes all the handlers
 * together.
 */
#include "game/ui/huds/SettingsHudMediator.h"

#include <utility>

#include "game/framework/Inject.h"
#include "game/shell/AudioManager.h"
#include "game/shell/Haptics.h"
#include "game/ui/HudManager.h"
#include "game/ui/huds/SettingSwitchView.h"

namespace Game {

const InjectionTable& SettingsHudMediator::InjectionPoints() const {
  static const InjectionTable table = Inject::Points<SettingsHudMediator>(
      Mediator::InjectionPoints(), Inject::Private<&SettingsHudMediator::_hudManager>());
  return table;
}

void SettingsHudMediator::Show() {
  _buttons.Add(_view->CloseButton(), [this] { OnCloseButtonClick(); });
  AudioManager& audio = AudioManager::Instance();
  // The audio manager stores mute while the switch shows sound, so the value is negated both when
  // read and when written.
  Wire(_view->MusicSwitch(), !audio.IsMuteBGM(), [](bool on) { AudioManager::Instance().SetIsMuteBGM(!on); });
  Wire(_view->SoundSwitch(), !audio.IsMuteSFX(), [](bool on) { AudioManager::Instance().SetIsMuteSFX(!on); });
  // Switched on, vibration answers with a buzz, so the player feels what the switch does.
  Wire(_view->VibrationSwitch(), Haptics::IsOn(), [](bool on) {
    Haptics::SetIsOn(on);
    Haptics::Buzz(kVibrationOnBuzzMilliseconds);
  });
}

void SettingsHudMediator::Hide() {
  _buttons.RemoveAll();
}

void SettingsHudMediator::Wire(SettingSwitchView* view, bool on, std::function<void(bool on)> apply) {
  if (view == nullptr) return;
  view->SetOn(on);
  _buttons.Add(view->Button(), [view, apply = std::move(apply)] {
    // The switch itself holds the current value. For music that is on, a press sets it to off,
    // then apply(false) calls SetIsMuteBGM(true).
    view->SetOn(!view->IsOn());
    apply(view->IsOn());
  });
}

void SettingsHudMediator::OnCloseButtonClick() {
  _hudManager->HideAdditional<SettingsHudMediator>();
}

}  // namespace Game
