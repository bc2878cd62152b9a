/*
 * Registers the settings screen's close button and its three switches by name, so that the
 * mediator can reach them through the getters.
 */
#include "game/ui/huds/SettingsHudView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "game/ui/huds/SettingSwitchView.h"

namespace Game {

void SettingsHudView::Register() {
  engine::ComponentRegistry::Instance()
      .Register<SettingsHudView>("SettingsHudView")
      .Field("_closeButton", &SettingsHudView::_closeButton)
      .Field("_musicSwitch", &SettingsHudView::_musicSwitch)
      .Field("_soundSwitch", &SettingsHudView::_soundSwitch)
      .Field("_vibrationSwitch", &SettingsHudView::_vibrationSwitch);
}

}  // namespace Game
