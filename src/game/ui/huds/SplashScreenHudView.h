#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/BaseHud.h"

namespace Game {

// The screen shown while a gym loads: the gym's picture, a bar that fills with the waiting time and the
// app's version.
class SplashScreenHudView : public BaseHud {
 public:
  engine::ui::Image* Icon() const { return _icon; }
  engine::ui::Image* FillBarImage() const { return _fillBarImage; }
  engine::ui::Text* AppVersionText() const { return _appVersionText; }

  void OnEnable() override {}
  void OnDisable() override {}

  static void Register();

 private:
  engine::ui::Image* _icon = nullptr;
  engine::ui::Image* _fillBarImage = nullptr;
  engine::ui::Text* _appVersionText = nullptr;
};

}  // namespace Game
