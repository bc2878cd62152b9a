/*
 * Registers the settings screen and its close button by name with the component registry.
 */
#include "game/ui/huds/SettingsHudView.h"

#include "engine/ComponentRegistry.h"
#include "engine/ui/Button.h"

namespace Game {

void SettingsHudView::Register() {
  engine::ComponentRegistry::Instance()
      .Register<SettingsHudView>("SettingsHudView")
      .Field("_closeButton", &SettingsHudView::_closeButton);
}

}  // namespace Game
