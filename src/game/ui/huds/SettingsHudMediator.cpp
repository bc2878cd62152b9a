/*
 * Ties the settings screen's close button to the HUD manager. Show adds the press handler and Hide
 * removes it; a press asks the manager to hide by mediator type, not by this object.
 */
#include "game/ui/huds/SettingsHudMediator.h"

#include "game/framework/Inject.h"
#include "game/ui/HudManager.h"

namespace Game {

const InjectionTable& SettingsHudMediator::InjectionPoints() const {
  static const InjectionTable table = Inject::Points<SettingsHudMediator>(
      Mediator::InjectionPoints(), Inject::Private<&SettingsHudMediator::_hudManager>());
  return table;
}

void SettingsHudMediator::Show() {
  _buttons.Add(_view->CloseButton(), [this] { OnCloseButtonClick(); });
}

void SettingsHudMediator::Hide() {
  _buttons.RemoveAll();
}

void SettingsHudMediator::OnCloseButtonClick() {
  _hudManager->HideAdditional<SettingsHudMediator>();
}

}  // namespace Game
