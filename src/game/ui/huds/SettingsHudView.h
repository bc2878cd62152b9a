#pragma once

#include "game/ui/BaseHud.h"

namespace engine::ui {
class Button;
}

namespace Game {

// The settings screen: for now only its close button.
class SettingsHudView : public BaseHud {
 public:
  engine::ui::Button* CloseButton() const { return _closeButton; }

  void OnEnable() override {}
  void OnDisable() override {}

  static void Register();

 private:
  engine::ui::Button* _closeButton = nullptr;
};

}  // namespace Game
