/*
 * Registers the splash view with the component registry, tying its type name and three widget
 * pointers to the strings they are found by.
 */
#include "game/ui/huds/SplashScreenHudView.h"

#include "engine/scene/ComponentRegistry.h"

namespace Game {

void SplashScreenHudView::Register() {
  engine::ComponentRegistry::Instance()
      .Register<SplashScreenHudView>("SplashScreenHudView")
      .Field("_icon", &SplashScreenHudView::_icon)
      .Field("_fillBarImage", &SplashScreenHudView::_fillBarImage)
      .Field("_appVersionText", &SplashScreenHudView::_appVersionText);
}

}  // namespace Game
